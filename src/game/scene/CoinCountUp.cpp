#include "game/scene/CoinCountUp.h"

#include <charconv>

#include "engine/NumberFormat.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"

namespace officescene {

void CoinCountUp::LateUpdate() {
  const std::string& balance = _balance->GetText();
  if (balance != _target) {
    _target = balance;
    std::int64_t value = 0;
    const auto [end, status] = std::from_chars(balance.data(), balance.data() + balance.size(), value);
    // Anything but a number (there is none in play) is shown as it stands.
    if (status != std::errc() || end != balance.data() + balance.size()) {
      _shown->SetText(balance);
      _time = Seconds;
      return;
    }
    // A new balance mid-count counts on from the number shown; the first
    // balance, and every one with motion reduced, shows at once.
    const bool count = _started && !_reducedMotion;
    _started = true;
    _from = count ? _current : value;
    _to = value;
    _time = count ? 0.0f : Seconds;
    if (!count) {
      _current = value;
      _shown->SetText(balance);
    }
  }
  if (_time >= Seconds) return;
  _time += GetScene().DeltaTime();
  if (_time >= Seconds) {
    _current = _to;
    _shown->SetText(_target);
    return;
  }
  const double t = _time / Seconds;
  _current = _from + static_cast<std::int64_t>(static_cast<double>(_to - _from) * (1.0 - (1.0 - t) * (1.0 - t)));
  _shown->SetText(engine::FormatInt(_current));
}

}  // namespace officescene
