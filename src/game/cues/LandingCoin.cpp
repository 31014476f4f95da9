#include "game/cues/LandingCoin.h"

#include <glm/vec3.hpp>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace officescene {

namespace {

glm::vec2 Flat(const glm::vec3& point) { return {point.x, point.y}; }

}  // namespace

void LandingCoin::Launch(glm::vec2 from, float diameter) {
  // The image is the icon's size; its scale makes it the size it was seen.
  const auto& image = *_coin->GetComponent<engine::ui::Widget>();
  const engine::ui::Canvas* canvas = image.GetCanvas();
  const float drawn = image.Size().x * (canvas ? canvas->ScaleFactor() : 1.0f);
  SetOff(from, glm::vec2(0.0f), drawn > 0.0f ? diameter / drawn : 1.0f, 0.0f);
}

void LandingCoin::Throw(glm::vec2 from, glm::vec2 offset, float delay) { SetOff(from, offset, 1.0f, delay); }

void LandingCoin::Start() { SetLateUpdating(_flying); }

void LandingCoin::SetOff(glm::vec2 from, glm::vec2 offset, float scale, float wait) {
  if (_flying) Arrive();
  _from = from;
  _offset = offset;
  _scale = scale;
  _wait = wait;
  _throw = offset == glm::vec2(0.0f) ? 0.0f : ThrowSeconds;
  _time = 0.0f;
  _flying = true;
  _hideNext = false;
  Place(from, scale);
  _coin->SetActive(wait <= 0.0f);
  SetLateUpdating(true);
}

void LandingCoin::LateUpdate() {
  if (_hideNext) {
    _hideNext = false;
    _coin->SetActive(false);
  }
  if (!_flying) {
    SetLateUpdating(false);
    return;
  }
  _time += DeltaTime();
  float time = _time - _wait;
  if (time < 0.0f) return;
  _coin->SetActive(true);
  if (time < _throw) {
    // Out of the panel quickly, slowing to a stop beside it.
    const float t = time / _throw;
    Place(_from + _offset * (1.0f - (1.0f - t) * (1.0f - t)), _scale);
    return;
  }
  time -= _throw;
  const glm::vec2 start = _from + _offset;
  const glm::vec2 icon = Flat(_icon->Position());
  if (time >= _seconds) {
    Arrive();
    return;
  }
  const float t = time / _seconds;
  // A coin handed on from the office is already moving fast and slows onto
  // the icon; one thrown from a panel sets off from rest and speeds up.
  const float along = _throw > 0.0f ? t * t : 1.0f - (1.0f - t) * (1.0f - t);
  Place(start + (icon - start) * along, _scale + (1.0f - _scale) * along);
}

void LandingCoin::Arrive() {
  Place(Flat(_icon->Position()), 1.0f);
  _coin->SetActive(true);
  _flying = false;
  _hideNext = true;
  OnLanded.Raise();
}

void LandingCoin::Place(glm::vec2 at, float scale) {
  _coin->SetPosition({at.x, at.y, 0.0f});
  _coin->SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

}  // namespace officescene
