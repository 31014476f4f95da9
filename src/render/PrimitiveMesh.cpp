#include "render/PrimitiveMesh.h"

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include <glm/geometric.hpp>

namespace render {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Adds vertices while welding exact duplicates, so faces that meet share the
// same vertex and no hairline cracks open between them.
class MeshWriter {
 public:
  std::uint16_t Vertex(glm::vec3 corner, glm::vec3 direction) {
    const auto key = std::make_tuple(corner.x, corner.y, corner.z, direction.x, direction.y, direction.z);
    const auto found = _welded.find(key);
    if (found != _welded.end()) return found->second;
    const auto index = static_cast<std::uint16_t>(_mesh.vertices.size());
    _mesh.vertices.push_back({corner, direction});
    _welded.emplace(key, index);
    return index;
  }
  void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    if (a == b || b == c || a == c) return;
    _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
  }
  // a, b, c, d counter-clockwise.
  void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  PrimitiveMesh Take() { return std::move(_mesh); }

 private:
  PrimitiveMesh _mesh;
  std::map<std::tuple<float, float, float, float, float, float>, std::uint16_t> _welded;
};

// Rounding directions are snapped to a fixed grid so that the same point
// computed from two faces welds.
glm::vec3 Snap(glm::vec3 value) { return glm::round(value * 1e6f) / 1e6f; }

// A cube whose six faces are grids; `segments` grid steps per half of each
// rounded edge (0: a plain box). Each grid line belongs to the negative or
// the positive corner, and the rounding direction sweeps 45 degrees across
// the edge band of each face, so two faces together round an edge by 90.
void CubeGrid(MeshWriter& mesh, int segments) {
  struct Line {
    float corner;
    float slope;
  };
  std::vector<Line> lines;
  const float steps = static_cast<float>(segments);
  for (int i = segments; i >= 0; --i)
    lines.push_back({-1.0f, segments == 0 ? 0.0f : -std::tan(static_cast<float>(i) / steps * kPi / 4.0f)});
  for (int i = 0; i <= segments; ++i)
    lines.push_back({1.0f, segments == 0 ? 0.0f : std::tan(static_cast<float>(i) / steps * kPi / 4.0f)});

  const glm::vec3 axes[6][3] = {
      // normal, u, v with u x v = normal
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
  };
  const int count = static_cast<int>(lines.size());
  for (const auto& face : axes) {
    const glm::vec3 normal = face[0], u = face[1], v = face[2];
    std::vector<std::uint16_t> grid;
    for (int i = 0; i < count; ++i)
      for (int j = 0; j < count; ++j) {
        const glm::vec3 corner = normal + u * lines[i].corner + v * lines[j].corner;
        // A plain box has no rounding: any direction will do, and the
        // corner's own lets the faces weld into eight vertices.
        const glm::vec3 direction =
            segments == 0 ? glm::normalize(corner) : glm::normalize(normal + u * lines[i].slope + v * lines[j].slope);
        grid.push_back(mesh.Vertex(corner, Snap(direction)));
      }
    for (int i = 0; i + 1 < count; ++i)
      for (int j = 0; j + 1 < count; ++j)
        mesh.Quad(grid[i * count + j], grid[(i + 1) * count + j], grid[(i + 1) * count + j + 1],
                  grid[i * count + j + 1]);
  }
}

// A direction around the y axis, counter-clockwise seen from +y; the last
// segment wraps exactly onto the first.
glm::vec3 Around(int segment, int segments) {
  const float angle = static_cast<float>(segment % segments) / static_cast<float>(segments) * 2.0f * kPi;
  return Snap({std::cos(angle), 0.0f, -std::sin(angle)});
}

void Cylinder(MeshWriter& mesh, int segments) {
  const std::uint16_t top = mesh.Vertex({0, 1, 0}, {0, 1, 0});
  const std::uint16_t bottom = mesh.Vertex({0, -1, 0}, {0, -1, 0});
  for (int s = 0; s < segments; ++s) {
    const glm::vec3 a = Around(s, segments), b = Around(s + 1, segments);
    const std::uint16_t a0 = mesh.Vertex(a + glm::vec3(0, -1, 0), a), a1 = mesh.Vertex(a + glm::vec3(0, 1, 0), a);
    const std::uint16_t b0 = mesh.Vertex(b + glm::vec3(0, -1, 0), b), b1 = mesh.Vertex(b + glm::vec3(0, 1, 0), b);
    mesh.Quad(a0, b0, b1, a1);
    mesh.Triangle(top, a1, b1);
    mesh.Triangle(bottom, b0, a0);
  }
}

// A point on the unit sphere: `ring` counts from the north pole.
glm::vec3 OnSphere(int ring, int rings, int segment, int segments) {
  const float polar = static_cast<float>(ring) / static_cast<float>(rings) * kPi;
  const glm::vec3 around = Around(segment, segments);
  return {around.x * std::sin(polar), std::cos(polar), around.z * std::sin(polar)};
}

// The rings of a sphere from `firstRing` to `lastRing` (counted from the
// north pole). A rounded band keeps its points at `shift` along y and lets
// the shader push them out by the rounding radius (a capsule's cap); a plain
// band is the sphere itself.
void SphereBand(MeshWriter& mesh, int rings, int segments, int firstRing, int lastRing, float shift, bool rounded) {
  auto vertex = [&](int ring, int segment) {
    const glm::vec3 direction = Snap(OnSphere(ring, rings, segment, segments));
    return rounded ? mesh.Vertex({0.0f, shift, 0.0f}, direction) : mesh.Vertex(direction, direction);
  };
  for (int ring = firstRing; ring < lastRing; ++ring)
    for (int s = 0; s < segments; ++s)
      mesh.Quad(vertex(ring, s), vertex(ring + 1, s), vertex(ring + 1, s + 1), vertex(ring, s + 1));
}

void Sphere(MeshWriter& mesh, int rings, int segments) { SphereBand(mesh, rings, segments, 0, rings, 0.0f, false); }

// Two rounded hemispheres pulled apart along y, joined by a straight band.
void Capsule(MeshWriter& mesh, int rings, int segments) {
  const int equator = rings / 2;
  SphereBand(mesh, rings, segments, 0, equator, 1.0f, true);
  for (int s = 0; s < segments; ++s) {
    const glm::vec3 a = Around(s, segments), b = Around(s + 1, segments);
    mesh.Quad(mesh.Vertex({0, 1, 0}, a), mesh.Vertex({0, -1, 0}, a), mesh.Vertex({0, -1, 0}, b),
              mesh.Vertex({0, 1, 0}, b));
  }
  SphereBand(mesh, rings, segments, equator, rings, -1.0f, true);
}

void Plane(MeshWriter& mesh) {
  const glm::vec3 up(0, 1, 0);
  mesh.Quad(mesh.Vertex({-1, 0, -1}, up), mesh.Vertex({-1, 0, 1}, up), mesh.Vertex({1, 0, 1}, up),
            mesh.Vertex({1, 0, -1}, up));
}

}  // namespace

PrimitiveMesh BuildPrimitiveMesh(engine::Primitive primitive) {
  MeshWriter mesh;
  switch (primitive) {
    case engine::Primitive::Box: CubeGrid(mesh, 0); break;
    case engine::Primitive::RoundedBox: CubeGrid(mesh, 2); break;
    case engine::Primitive::Cylinder: Cylinder(mesh, 16); break;
    case engine::Primitive::Sphere: Sphere(mesh, 10, 16); break;
    case engine::Primitive::Capsule: Capsule(mesh, 10, 16); break;
    case engine::Primitive::Plane: Plane(mesh); break;
  }
  return mesh.Take();
}

}  // namespace render
