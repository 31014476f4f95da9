#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/model/ModelPart.h"

namespace officescene {

// Model parts in one line each: the shape, where it sits, its size and colour.
class ModelKit {
 public:
  static engine::ModelPart Part(engine::Primitive primitive, const glm::vec3& offset, const glm::vec3& scale,
                                const glm::vec4& color);
  // A rounded box with the given corner radius.
  static engine::ModelPart Rounded(const glm::vec3& offset, const glm::vec3& scale, const glm::vec4& color,
                                   float cornerRadius);
  // The same part turned by `degrees` about `axis`.
  static engine::ModelPart Turned(engine::ModelPart part, float degrees, const glm::vec3& axis);
};

}  // namespace officescene
