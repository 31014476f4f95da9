#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/model/Primitive.h"

namespace engine {

// One shape of a model, placed relative to its scene object.
struct ModelPart {
  Primitive primitive = Primitive::Box;
  glm::vec3 offset{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  // Linear RGBA; an alpha below 1 draws the part see-through.
  glm::vec4 color{1.0f};
  // Rounded boxes only: the corner radius in the object's units, kept the
  // same on every edge however the part is stretched.
  float cornerRadius = 0.05f;
  // Whether the part counts towards the footprint of the blob shadow.
  bool castsShadow = true;
  bool visible = true;

  // A part of the given shape, place, size and colour; the rest as above.
  static ModelPart Make(Primitive primitive, glm::vec3 offset, glm::vec3 scale, glm::vec4 color = glm::vec4(1.0f)) {
    ModelPart part;
    part.primitive = primitive;
    part.offset = offset;
    part.scale = scale;
    part.color = color;
    return part;
  }
};

}  // namespace engine
