#include "game/cues/WelcomeBackCoins.h"

#include <cmath>
#include <cstddef>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/cues/CoinCountUp.h"
#include "game/cues/LandingCoin.h"

namespace officescene {

namespace {

constexpr float kPi = 3.14159265f;
// The burst fans the coins out over the top of the panel's coin, this far
// (reference units) and over this many degrees.
constexpr float kThrow = 150.0f;
constexpr float kFan = 200.0f;

}  // namespace

// The award is credited, and its panel shown, by the offline income's own
// start-up, which runs before this one: it is held before the counter first
// shows a number. Nothing is awarded again until the scene starts over.
void WelcomeBackCoins::Start() {
  for (LandingCoin* coin : _coins) coin->OnLanded.Subscribe([this] { _held.Land(*_counter, InTheAir() + 1); });
  if (_panel->ActiveInHierarchy())
    if (const auto award = CoinCountUp::Number(_amount->GetText())) _held.Hold(*_counter, *award);
  SetLateUpdating(_held.Holding());
}

void WelcomeBackCoins::LateUpdate() {
  if (_panel->ActiveInHierarchy()) {
    const glm::vec3 at = _from->Position();
    _fromPoint = {at.x, at.y};
    return;
  }
  if (!_collected) {
    _collected = true;
    Collect();
  }
  if (_held.Holding() && InTheAir() == 0) _held.Land(*_counter, 1);
  if (!_held.Holding()) SetLateUpdating(false);
}

void WelcomeBackCoins::Collect() {
  const engine::ui::Canvas* canvas = _from->GetComponent<engine::ui::Widget>()->GetCanvas();
  const float reach = kThrow * (canvas ? canvas->ScaleFactor() : 1.0f);
  const std::size_t count = _coins.size();
  for (std::size_t i = 0; i < count; ++i) {
    const float along = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
    const float angle = (90.0f + kFan * (0.5f - along)) * kPi / 180.0f;
    _coins[i]->Throw(_fromPoint, {reach * std::cos(angle), reach * std::sin(angle)}, Spacing * static_cast<float>(i));
  }
}

int WelcomeBackCoins::InTheAir() const {
  int inTheAir = 0;
  for (const LandingCoin* coin : _coins) inTheAir += coin->Flying() ? 1 : 0;
  return inTheAir;
}

}  // namespace officescene
