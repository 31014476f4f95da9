#include "game/cues/PlateFlash.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Image.h"

namespace officescene {

namespace {

constexpr float kFlashes = 2.0f;

}  // namespace

void PlateFlash::Flash() {
  _time = 0.0f;
  if (!_reducedMotion) _level->Play("shake");
}

void PlateFlash::Update() {
  if (_time >= Seconds) return;
  _time += DeltaTime();
  const float t = std::fmin(_time / Seconds, 1.0f);
  // Two blinks, the second fainter, then the plate's own colour.
  const float blink = t >= 1.0f ? 0.0f : (1.0f - t) * (0.5f - 0.5f * std::cos(6.2831853f * kFlashes * t));
  _plate->SetColor(glm::mix(_rest, _alarm, blink));
}

}  // namespace officescene
