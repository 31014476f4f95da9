#include "game/cues/NextGoalGlow.h"

#include <cmath>

#include "engine/ui/Image.h"

namespace officescene {

namespace {

constexpr float kFaintest = 0.45f;
constexpr float kTwoPi = 6.2831853f;

}  // namespace

void NextGoalGlow::OnEnable() {
  _time = 0.0f;
  _glow->SetColor(_color);
}

void NextGoalGlow::Update() {
  if (_reducedMotion) return;
  _time += DeltaTime();
  // Full when it appears, then out and back in.
  const float breath = 0.5f + 0.5f * std::cos(kTwoPi * BreathsPerSecond * _time);
  glm::vec4 color = _color;
  color.w *= kFaintest + (1.0f - kFaintest) * breath;
  _glow->SetColor(color);
}

}  // namespace officescene
