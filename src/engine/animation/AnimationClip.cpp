#include "engine/animation/AnimationClip.h"

#include <cmath>

namespace engine {

AnimationClip AnimationClip::Pulse(float duration, float peakScale) {
  return {duration, [peakScale](float t) {
            // Half a sine: starts and ends at the rest scale, peaks halfway.
            const float grow = (peakScale - 1.0f) * std::sin(3.14159265f * t);
            return ClipPose{glm::vec3(1.0f + grow), glm::vec3(0.0f)};
          }};
}

}  // namespace engine
