#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/model/Primitive.h"

namespace render {

// A mesh vertex in a form that lets one cached mesh serve every size of a
// rounded shape. The vertex shader places it at
//   corner * (0.5 - r / scale) + direction * (r / scale)
// in the unit cube, where r is the part's rounding radius in world units:
// with r = 0 this is plainly corner / 2, so unrounded meshes store twice
// their position in `corner`.
struct MeshVertex {
  glm::vec3 corner;
  glm::vec3 direction;
};

// Triangles wound counter-clockwise seen from outside. No normals: the
// fragment shader derives the flat face normal from screen derivatives.
struct PrimitiveMesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;
};

PrimitiveMesh BuildPrimitiveMesh(engine::Primitive primitive);

}  // namespace render
