#pragma once
#include <cstdint>

#include "engine/Event.h"
#include "engine/animation/AnimationClip.h"

namespace engine {
class SceneObject;
}

namespace officescene {

class MissingCoinsTag;

// The short clips the office's visual cues are made of, on top of the
// engine's pulse.
struct CueClips {
  // Side to side, dying away: "no". `amplitude` in the object's parent's
  // units (reference units for a widget).
  static engine::AnimationClip Shake(float seconds, float amplitude);
  // From nothing to a little past full size and back: something new
  // arrived. Ends at the rest scale.
  static engine::AnimationClip PopIn(float seconds, float overshoot = 1.18f);

  // A price the player could not pay: on each `refused`, the price shakes
  // (held still when motion is reduced), the lock beside it (if any)
  // flashes and the tag beside it shows the coins still missing.
  static void OnPriceRefused(engine::Event<std::int64_t>& refused, engine::SceneObject& price,
                             engine::SceneObject* lock, MissingCoinsTag& missing, bool reducedMotion);
};

}  // namespace officescene
