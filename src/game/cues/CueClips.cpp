#include "game/cues/CueClips.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/animation/AnimationPlayer.h"
#include "game/cues/MissingCoinsTag.h"

namespace officescene {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kShakes = 3.5f;  // swings in a shake

}  // namespace

engine::AnimationClip CueClips::Shake(float seconds, float amplitude) {
  return {seconds, [amplitude](float t) {
            const float swing = amplitude * (1.0f - t) * std::sin(2.0f * kPi * kShakes * t);
            return engine::ClipPose{glm::vec3(1.0f), glm::vec3(swing, 0.0f, 0.0f)};
          }};
}

engine::AnimationClip CueClips::PopIn(float seconds, float overshoot) {
  return {seconds, [overshoot](float t) {
            // Up to the overshoot by 60 % of the time, then settle back to 1.
            const float grow = t < 0.6f ? overshoot * std::sin(0.5f * kPi * t / 0.6f)
                                        : 1.0f + (overshoot - 1.0f) * std::cos(0.5f * kPi * (t - 0.6f) / 0.4f);
            return engine::ClipPose{glm::vec3(grow), glm::vec3(0.0f)};
          }};
}

void CueClips::OnPriceRefused(engine::Event<std::int64_t>& refused, engine::SceneObject& price,
                              engine::SceneObject* lock, MissingCoinsTag& missing, bool reducedMotion) {
  auto& shake = price.AddComponent<engine::AnimationPlayer>();
  shake.AddClip("shake", Shake(0.4f, 18.0f));
  engine::AnimationPlayer* flash = nullptr;
  if (lock) {
    flash = &lock->AddComponent<engine::AnimationPlayer>();
    flash->AddClip("flash", engine::AnimationClip::Pulse(0.35f, 1.6f));
  }
  refused.Subscribe([&shake, flash, &missing, reducedMotion](std::int64_t coins) {
    if (!reducedMotion) shake.Play("shake");
    if (flash) flash->Play("flash");
    missing.Show(coins);
  });
}

}  // namespace officescene
