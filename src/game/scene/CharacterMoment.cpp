#include "game/scene/CharacterMoment.h"

#include <algorithm>
#include <cmath>

namespace officescene {

namespace {

using Field = float CharacterPose::*;
constexpr Field kBodyFields[] = {&CharacterPose::lift, &CharacterPose::lean, &CharacterPose::turn,
                                 &CharacterPose::sway};
constexpr Field kLimbFields[] = {&CharacterPose::nod, &CharacterPose::shake, &CharacterPose::armLeft,
                                 &CharacterPose::armRight, &CharacterPose::spread};

}  // namespace

CharacterPose CharacterMoment::Pose(Parts parts) const {
  const bool limbs = parts == Parts::Whole;
  const float idleWeight = std::max(0.0f, 1.0f - working - angry - dancing);
  // A pose that has no weight in the blend adds nothing: most of the time
  // only one is in, and working out the others took a sine each.
  const CharacterPose idle = idleWeight > 0.0f ? Idle(limbs) : CharacterPose{};
  const CharacterPose typing = working > 0.0f ? Typing(limbs) : CharacterPose{};
  const CharacterPose anger = angry > 0.0f ? Angry(limbs) : CharacterPose{};
  const CharacterPose dance = dancing > 0.0f ? Dancing(limbs) : CharacterPose{};
  const float total = idleWeight + working + angry + dancing;
  CharacterPose pose;
  const auto blend = [&](Field field) {
    pose.*field =
        (idle.*field * idleWeight + typing.*field * working + anger.*field * angry + dance.*field * dancing) / total;
  };
  for (const Field field : kBodyFields) blend(field);
  if (limbs)
    for (const Field field : kLimbFields) blend(field);

  // The slump of a tired employee, lifted while dancing.
  const float slump = fatigue * (1.0f - dancing);
  pose.lean += 9.0f * slump;
  pose.lift -= 0.035f * slump;
  if (limbs) {
    pose.nod += 9.0f * slump;
    pose.armLeft -= 6.0f * slump * (1.0f - angry);
    pose.armRight -= 6.0f * slump * (1.0f - angry);
  }

  // The pay-out jump: up and down once, arms thrown up.
  if (hop < HopSeconds) {
    const float arc = std::sin(3.1415927f * hop / HopSeconds);
    pose.lift += 0.32f * arc;
    if (limbs) {
      pose.armLeft += (150.0f - pose.armLeft) * arc;
      pose.armRight += (150.0f - pose.armRight) * arc;
      pose.spread += 20.0f * arc;
    }
  }
  return pose;
}

CharacterPose CharacterMoment::Idle(bool limbs) const {
  CharacterPose pose;
  pose.lift = 0.012f * std::sin(time * 1.7f);  // breathing
  pose.lean = 4.0f;
  if (limbs) {
    pose.nod = -14.0f + 5.0f * std::sin(time * 1.1f);  // dozing
    pose.armLeft = 45.0f;
    pose.armRight = 45.0f;
  }
  return pose;
}

CharacterPose CharacterMoment::Typing(bool limbs) const {
  CharacterPose pose;
  pose.lean = 8.0f;
  pose.lift = 0.008f * std::sin(typingPhase * 2.0f);
  if (limbs) {
    pose.nod = -14.0f + 3.0f * std::sin(typingPhase * 0.5f);
    pose.armLeft = 60.0f + 7.0f * std::sin(typingPhase);
    pose.armRight = 60.0f + 7.0f * std::sin(typingPhase + 3.1415927f);
  }
  return pose;
}

CharacterPose CharacterMoment::Angry(bool limbs) const {
  CharacterPose pose;
  pose.sway = 4.0f * std::sin(time * 17.0f);
  pose.lean = -4.0f;
  if (limbs) {
    pose.armLeft = 155.0f + 12.0f * std::sin(time * 21.0f);
    pose.armRight = 155.0f + 12.0f * std::sin(time * 21.0f + 1.7f);
    pose.spread = 18.0f;
    pose.shake = 14.0f * std::sin(time * 12.0f);
  }
  return pose;
}

CharacterPose CharacterMoment::Dancing(bool limbs) const {
  CharacterPose pose;
  const float beat = time * 6.0f;
  const float bounce = std::sin(beat);
  pose.lift = 0.18f + 0.22f * std::abs(bounce);
  pose.turn = 35.0f * std::sin(time * 2.5f);
  pose.sway = 9.0f * bounce;
  if (limbs) {
    pose.nod = -16.0f + 6.0f * std::sin(beat * 2.0f);
    pose.armLeft = 150.0f + 35.0f * bounce;
    pose.armRight = 150.0f - 35.0f * bounce;
    pose.spread = 28.0f;
  }
  return pose;
}

}  // namespace officescene
