#include "game/scene/LookPoser.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace officescene {

namespace {

constexpr glm::vec4 kAngryFace{1.0f, 0.72f, 0.7f, 1.0f};

// glm::angleAxis, bit for bit, without a sine and a cosine for no turn at
// all: most of a pose's angles are nought (a typist neither turns, sways nor
// shakes), and the trigonometry was most of a frame's animation. The sign of
// a zero carries into the axis as angleAxis would carry it.
glm::quat AxisTurn(float degrees, const glm::vec3& axis) {
  const float radians = glm::radians(degrees);
  if (radians == 0.0f) return glm::quat(1.0f, axis * radians);
  return glm::angleAxis(radians, axis);
}

}  // namespace

LookPoser::LookPoser(const CharacterRig::Look& look)
    : _rest(look.rest), _head(look.head), _armLeft(look.armLeft), _armRight(look.armRight), _face(look.face) {}

glm::quat LookPoser::Euler(float pitchDegrees, float yawDegrees, float rollDegrees) {
  return AxisTurn(yawDegrees, glm::vec3(0.0f, 1.0f, 0.0f)) * AxisTurn(pitchDegrees, glm::vec3(1.0f, 0.0f, 0.0f)) *
         AxisTurn(rollDegrees, glm::vec3(0.0f, 0.0f, 1.0f));
}

void LookPoser::PoseParts(std::vector<engine::ModelPart>& parts) {
  const CharacterPose pose = _moment.Pose(CharacterMoment::Parts::Whole);
  // The arm hangs along -y from its shoulder: a swing about -x brings the hand forward.
  const glm::quat left = Euler(-pose.armLeft, 0.0f, -pose.spread);
  const glm::quat right = Euler(-pose.armRight, 0.0f, pose.spread);
  const glm::quat head = Euler(pose.nod, pose.shake, 0.0f);
  const glm::vec4 flush = glm::mix(glm::vec4(1.0f), kAngryFace, _moment.angry);
  Turn(parts, _head, CharacterRig::Neck, head);
  Turn(parts, _armLeft, CharacterRig::LeftShoulder, left);
  Turn(parts, _armRight, CharacterRig::RightShoulder, right);
  parts.at(_face).color = _rest[_face].color * flush;
}

void LookPoser::Turn(std::vector<engine::ModelPart>& parts, const std::vector<std::size_t>& limb,
                     const glm::vec3& pivot, const glm::quat& rotation) const {
  for (const std::size_t index : limb) {
    const engine::ModelPart& rest = _rest[index];
    engine::ModelPart& part = parts.at(index);
    part.offset = pivot + rotation * (rest.offset - pivot);
    part.rotation = rotation * rest.rotation;
  }
}

}  // namespace officescene
