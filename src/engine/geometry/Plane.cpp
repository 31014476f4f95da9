/*
 * Keeps a plane as a unit normal and an offset, and answers signed distance and ray queries from
 * dot products with that normal.
 */
#include "engine/geometry/Plane.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

namespace {

// A zero normal stays zero instead of turning into NaNs.
glm::vec3 UnitOrZero(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > 0.0f ? v / length : glm::vec3(0.0f);
}

}  // namespace

Plane::Plane(const glm::vec3& normal, float distance) : _normal(UnitOrZero(normal)), _distance(distance) {}

// The distance is computed from the stored unit normal, which relies on _normal being declared
// before _distance.
Plane::Plane(const glm::vec3& normal, const glm::vec3& point)
    : _normal(UnitOrZero(normal)), _distance(-glm::dot(_normal, point)) {}

float Plane::GetDistanceToPoint(const glm::vec3& point) const { return glm::dot(_normal, point) + _distance; }

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float facing = glm::dot(ray.direction, _normal);
  // For the ground (normal +y, distance 0) and a ray from y = 5 straight down, height is -5 and
  // facing is -1, so enter is 5.
  const float height = -glm::dot(ray.origin, _normal) - _distance;
  if (std::fabs(facing) < 1e-6f) {
    enter = 0.0f;
    return false;
  }
  enter = height / facing;
  return enter > 0.0f;
}

}  // namespace engine
