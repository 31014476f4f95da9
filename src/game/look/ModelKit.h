#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/model/ModelPart.h"

namespace officescene {

// The model parts that engine::ModelPart::Make leaves to two lines.
class ModelKit {
 public:
  // A rounded box with the given corner radius.
  static engine::ModelPart Rounded(const glm::vec3& offset, const glm::vec3& scale, const glm::vec4& color,
                                   float cornerRadius);
  // The same part turned by `degrees` about `axis`.
  static engine::ModelPart Turned(engine::ModelPart part, float degrees, const glm::vec3& axis);
};

}  // namespace officescene
