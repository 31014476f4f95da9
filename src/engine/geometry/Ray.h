#pragma once
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A half-line from `origin`. The direction is kept at unit length so that the
// parameter along the ray is a distance in world units.
struct Ray {
  Ray() = default;
  Ray(const glm::vec3& from, const glm::vec3& toward) : origin(from), direction(glm::normalize(toward)) {}

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
