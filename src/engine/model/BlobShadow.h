#pragma once
#include <glm/vec2.hpp>

namespace engine {

// A soft dark ellipse on the ground under a model, in place of real shadows:
// cheap, and it reads well from a camera high above the floor.
struct BlobShadow {
  bool enabled = false;
  // Half extents on the ground (x and z, object units). Zero means: fit the
  // footprint of the parts that cast a shadow, with a little margin.
  glm::vec2 size{0.0f};
  float opacity = 0.35f;
  // The world height of the ground the shadow lies on: a character that
  // jumps keeps its shadow on the floor.
  float groundHeight = 0.0f;
};

}  // namespace engine
