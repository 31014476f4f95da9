#include "render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include <glm/geometric.hpp>

namespace {

using engine::Primitive;

// Where the vertex shader puts a vertex for a part of the given size and
// rounding radius (see MeshVertex).
glm::vec3 Place(const render::MeshVertex& vertex, glm::vec3 size, float radius) {
  radius = std::min(radius, 0.5f * std::min({size.x, size.y, size.z}));
  const glm::vec3 rounding = radius / size;
  return (vertex.corner * (0.5f - rounding) + vertex.direction * rounding) * size;
}

// Signed volume by the divergence theorem: positive when every face winds
// counter-clockwise seen from outside.
float Volume(const render::PrimitiveMesh& mesh, glm::vec3 size, float radius) {
  float volume = 0.0f;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const glm::vec3 a = Place(mesh.vertices[mesh.indices[i]], size, radius);
    const glm::vec3 b = Place(mesh.vertices[mesh.indices[i + 1]], size, radius);
    const glm::vec3 c = Place(mesh.vertices[mesh.indices[i + 2]], size, radius);
    volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
  }
  return volume;
}

struct Case {
  Primitive primitive;
  glm::vec3 size;
  float radius;
  float expectedVolume;
  float tolerance;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<Case> {};

TEST_P(PrimitiveMeshTest, IsClosedAndWoundOutwards) {
  const Case& c = GetParam();
  const render::PrimitiveMesh mesh = render::BuildPrimitiveMesh(c.primitive);
  ASSERT_FALSE(mesh.indices.empty());
  // Closed: every directed edge is matched by the same edge the other way.
  std::map<std::pair<int, int>, int> edges;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
    for (int e = 0; e < 3; ++e) ++edges[{mesh.indices[i + e], mesh.indices[i + (e + 1) % 3]}];
  for (const auto& [edge, count] : edges) {
    EXPECT_EQ(count, 1) << edge.first << "-" << edge.second;
    EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << "open edge " << edge.first << "-" << edge.second;
  }
  EXPECT_NEAR(Volume(mesh, c.size, c.radius), c.expectedVolume, c.tolerance);
}

constexpr float kPi = 3.14159265f;

INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveMeshTest,
    ::testing::Values(Case{Primitive::Box, {2.0f, 1.0f, 3.0f}, 0.0f, 6.0f, 1e-4f},
                      // A stretched rounded box keeps the box's volume less the rounded-off edges.
                      Case{Primitive::RoundedBox, {2.0f, 1.0f, 3.0f}, 0.0f, 6.0f, 1e-4f},
                      Case{Primitive::RoundedBox, {2.0f, 1.0f, 3.0f}, 0.1f, 6.0f, 0.06f},
                      // Fully rounded, a unit rounded box is a ball.
                      Case{Primitive::RoundedBox, {1.0f, 1.0f, 1.0f}, 0.5f, kPi / 6.0f, 0.05f},
                      Case{Primitive::Cylinder, {1.0f, 1.0f, 1.0f}, 0.0f, kPi / 4.0f, 0.03f},
                      Case{Primitive::Sphere, {1.0f, 1.0f, 1.0f}, 0.0f, kPi / 6.0f, 0.04f},
                      // Radius 0.5 capsule, 2 long: a cylinder of length 1 and a ball.
                      Case{Primitive::Capsule, {1.0f, 2.0f, 1.0f}, 1e6f, kPi / 4.0f + kPi / 6.0f, 0.05f}));

TEST(PrimitiveMeshPlaneTest, IsOneQuadFacingUp) {
  const render::PrimitiveMesh mesh = render::BuildPrimitiveMesh(Primitive::Plane);
  ASSERT_EQ(mesh.indices.size(), 6u);
  const glm::vec3 a = Place(mesh.vertices[mesh.indices[0]], glm::vec3(1.0f), 0.0f);
  const glm::vec3 b = Place(mesh.vertices[mesh.indices[1]], glm::vec3(1.0f), 0.0f);
  const glm::vec3 c = Place(mesh.vertices[mesh.indices[2]], glm::vec3(1.0f), 0.0f);
  EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
  EXPECT_FLOAT_EQ(std::abs(a.x), 0.5f);
}

}  // namespace
