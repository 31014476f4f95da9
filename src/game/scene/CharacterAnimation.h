#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimationDriver.h"
#include "game/scene/CharacterMoment.h"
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
// of the frame's moment when the look's model is read (see LookPoser).
class CharacterAnimation : public engine::AnimationDriver {
 public:
  // Gives each look's model its poser: one animation to a rig.
  CharacterAnimation(CharacterRig rig, std::function<bool()> rested);

  void Animate(engine::Animator& animator, float deltaSeconds) override;

 private:
  void Apply(const CharacterPose& body);
  // The body's turn for its angles, worked out again only when they change:
  // a typist's lean holds still between morale steps.
  const glm::quat& BodyTurn(const CharacterPose& body);

  CharacterRig _rig;
  std::vector<LookPoser*> _posers;  // by look, kept by the looks' models
  std::function<bool()> _rested;
  CharacterMoment _moment;
  float _fatigueTarget = 0.0f;
  std::array<std::uint32_t, 3> _turnAngles{};  // the bits of the lean, the turn and the sway
  glm::quat _turn{1.0f, 0.0f, 0.0f, 0.0f};
  bool _turnKnown = false;
};

}  // namespace officescene
