#pragma once
#include <functional>
#include <vector>

#include "engine/animation/AnimationDriver.h"
#include "game/scene/CharacterPose.h"
#include "game/scene/CharacterRig.h"
#include "game/scene/LookPoser.h"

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
// The body moves at once; the head, the arms and the face take the pose
// when the look's model is read (see LookPoser).
class CharacterAnimation : public engine::AnimationDriver {
 public:
  // Gives each look's model its poser: one animation to a rig.
  CharacterAnimation(CharacterRig rig, std::function<bool()> rested);

  void Animate(engine::Animator& animator, float deltaSeconds) override;

 private:
  using Pose = CharacterPose;

  Pose Idle() const;
  Pose Typing() const;
  Pose Angry() const;
  Pose Dancing() const;
  void Apply(const Pose& pose, float anger);

  CharacterRig _rig;
  std::vector<LookPoser*> _posers;  // by look, kept by the looks' models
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
