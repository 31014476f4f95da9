#include "game/look/ModelKit.h"

#include <glm/trigonometric.hpp>

namespace officescene {

engine::ModelPart ModelKit::Rounded(const glm::vec3& offset, const glm::vec3& scale, const glm::vec4& color,
                                    float cornerRadius) {
  engine::ModelPart part = engine::ModelPart::Make(engine::Primitive::RoundedBox, offset, scale, color);
  part.cornerRadius = cornerRadius;
  return part;
}

engine::ModelPart ModelKit::Turned(engine::ModelPart part, float degrees, const glm::vec3& axis) {
  part.rotation = glm::angleAxis(glm::radians(degrees), axis) * part.rotation;
  return part;
}

}  // namespace officescene
