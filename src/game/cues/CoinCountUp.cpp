#include "game/cues/CoinCountUp.h"

#include <algorithm>
#include <charconv>

#include "engine/NumberFormat.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Text.h"

namespace officescene {

void CoinCountUp::Hold(std::int64_t coins) { _held += std::max<std::int64_t>(coins, 0); }

void CoinCountUp::Land(std::int64_t coins) {
  _held -= std::clamp<std::int64_t>(coins, 0, _held);
  Follow(true);
  if (_iconPulse) _iconPulse->Play("land");
}

std::optional<std::int64_t> CoinCountUp::Number(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void CoinCountUp::LateUpdate() {
  Follow(false);
  if (_time >= Seconds) return;
  _time += DeltaTime();
  if (_time >= Seconds) {
    Show(_to);
    return;
  }
  const double t = _time / Seconds;
  Show(_from + static_cast<std::int64_t>(static_cast<double>(_to - _from) * (1.0 - (1.0 - t) * (1.0 - t))));
}

void CoinCountUp::Follow(bool atOnce) {
  const std::string& text = _balance->GetText();
  const std::optional<std::int64_t> balance = Number(text);
  // Anything but a number (there is none in play) is shown as it stands.
  if (!balance) {
    _shown->SetText(text);
    _time = Seconds;
    _started = false;
    return;
  }
  // Never below nought for coins in the air: spending them before they land
  // only holds the number where it is.
  const std::int64_t target = *balance - std::clamp<std::int64_t>(_held, 0, std::max<std::int64_t>(*balance, 0));
  if (_started && target == _to) return;
  // The first balance shows at once; so does every change with reduced motion.
  const bool count = _started && !atOnce && !_reducedMotion;
  _started = true;
  _from = count ? _current : target;
  _to = target;
  _time = count ? 0.0f : Seconds;
  if (!count) Show(target);
}

void CoinCountUp::Show(std::int64_t value) {
  _current = value;
  _shown->SetText(engine::FormatInt(value));
}

}  // namespace officescene
