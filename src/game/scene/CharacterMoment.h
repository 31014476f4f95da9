#pragma once
#include "game/scene/CharacterPose.h"

namespace officescene {

// Where a seated employee's moves stand at one moment: the clocks of the
// moves and the weights of their blend. The pose is a function of it alone,
// so the body can be posed every frame while the head and the arms are
// posed only when someone reads them, from the moment they were handed,
// and come out the same to the bit.
struct CharacterMoment {
  // What a pose is worked out for: the body alone leaves the head and the
  // arms at nought and skips their sines.
  enum class Parts { Body, Whole };

  CharacterPose Pose(Parts parts) const;

  float time = 0.0f;
  float typingPhase = 0.0f;
  float fatigue = 0.0f;  // 0 fresh, 1 tired, 2 very tired
  float working = 0.0f;  // blend weights, 0 to 1
  float angry = 0.0f;
  float dancing = 0.0f;
  float hop = 1.0f;  // seconds since the last "pay"

  static constexpr float HopSeconds = 0.55f;

 private:
  CharacterPose Idle(bool limbs) const;
  CharacterPose Typing(bool limbs) const;
  CharacterPose Angry(bool limbs) const;
  CharacterPose Dancing(bool limbs) const;
};

}  // namespace officescene
