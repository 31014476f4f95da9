#pragma once
#include <functional>

#include <glm/vec3.hpp>

namespace engine {

// How a clip moves its object at one moment, relative to the object's pose
// when the clip started: its local scale is multiplied by `scale` and
// `offset` is added to its local position.
struct ClipPose {
  glm::vec3 scale{1.0f};
  glm::vec3 offset{0.0f};
};

// A procedural clip: a duration and the pose at each normalised time (0 at
// the start, 1 at the end).
struct AnimationClip {
  float duration = 0.0f;
  std::function<ClipPose(float normalizedTime)> sample;

  // Grows the object to `peakScale` and back, smoothly, in `duration`
  // seconds: the short pop that draws the eye to an icon that changed.
  static AnimationClip Pulse(float duration = 0.3f, float peakScale = 1.25f);
};

}  // namespace engine
