#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimationDriver.h"
#include "game/scene/CharacterRig.h"

namespace officescene {

// The seated employee's moves, from the slot's animator parameters:
//   flag "working"   typing, hands on the keys;
//   triggers "tired", "soTired"  a slump that deepens, and slower typing;
//   flag "stop"      angry: fists up, shaking, red in the face, no typing;
//   flag "dance"     up from the chair, bouncing and turning, arms waving;
//   trigger "pay"    a happy jump.
// Idle, the employee dozes (the slot's "z"s rise meanwhile). States blend
// over a fraction of a second. The slot restores morale without a
// parameter of its own (only "stop" goes off, as at every morale step), so
// the slump lifts when `rested` says the employee is at their best again.
class CharacterAnimation : public engine::AnimationDriver {
 public:
  CharacterAnimation(CharacterRig rig, std::function<bool()> rested);

  void Animate(engine::Animator& animator, float deltaSeconds) override;

 private:
  struct Pose {
    float lift = 0.0f;     // body up, world units
    float lean = 0.0f;     // body forward, degrees
    float turn = 0.0f;     // body about the vertical, degrees
    float sway = 0.0f;     // body sideways, degrees
    float nod = 0.0f;      // head down, degrees
    float shake = 0.0f;    // head sideways, degrees
    float armLeft = 0.0f;  // forward swing from hanging down, degrees
    float armRight = 0.0f;
    float spread = 0.0f;  // arms out to the sides, degrees
  };

  Pose Idle() const;
  Pose Typing() const;
  Pose Angry() const;
  Pose Dancing() const;
  void Apply(const Pose& pose, float anger);
  static void Turn(CharacterRig::Look& look, const std::vector<std::size_t>& limb, const glm::vec3& pivot,
                   const glm::quat& rotation);

  CharacterRig _rig;
  std::function<bool()> _rested;
  float _time = 0.0f;
  float _typingPhase = 0.0f;
  float _fatigue = 0.0f;  // 0 fresh, 1 tired, 2 very tired
  float _fatigueTarget = 0.0f;
  float _working = 0.0f;  // blend weights, 0 to 1
  float _angry = 0.0f;
  float _dancing = 0.0f;
  float _hop = 1.0f;  // seconds since the last "pay"
};

}  // namespace officescene
