#pragma once
#include <cstddef>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include "engine/model/PartPoser.h"
#include "game/scene/CharacterMoment.h"
#include "game/scene/CharacterRig.h"

namespace officescene {

// The head and arms of one look of a character, turned from the parts as
// built about the neck and the shoulders, and the face reddened by anger.
// CharacterAnimation hands each frame's moment over; the look's model asks
// for the parts only when they are read, and only then is the pose of the
// head and the arms worked out.
class LookPoser : public engine::PartPoser {
 public:
  explicit LookPoser(const CharacterRig::Look& look);

  void Hold(const CharacterMoment& moment) { _moment = moment; }
  void PoseParts(std::vector<engine::ModelPart>& parts) override;

  // A turn by pitch (about x), then yaw (about y) and roll (about z) outside
  // it, in degrees.
  static glm::quat Euler(float pitchDegrees, float yawDegrees, float rollDegrees);

 private:
  void Turn(std::vector<engine::ModelPart>& parts, const std::vector<std::size_t>& limb, const glm::vec3& pivot,
            const glm::quat& rotation) const;

  std::vector<engine::ModelPart> _rest;
  std::vector<std::size_t> _head;
  std::vector<std::size_t> _armLeft;
  std::vector<std::size_t> _armRight;
  std::size_t _face;
  CharacterMoment _moment;
};

}  // namespace officescene
