#pragma once
#include <glm/vec3.hpp>

#include "engine/geometry/Ray.h"

namespace engine {

// An infinite plane: the points p with dot(normal, p) + distance == 0, where
// the normal has unit length. A default plane has a zero normal and meets no
// ray, so code that reads a plane before setting it gets "no hit" rather than
// a point on some arbitrary ground.
class Plane {
 public:
  Plane() = default;
  Plane(const glm::vec3& normal, float distance);
  // The plane through `point` facing `normal`.
  Plane(const glm::vec3& normal, const glm::vec3& point);

  const glm::vec3& Normal() const { return _normal; }
  float Distance() const { return _distance; }
  // Signed: positive on the side the normal points to.
  float GetDistanceToPoint(const glm::vec3& point) const;

  // Whether the ray meets the plane in front of its origin; `enter` is the
  // distance along the ray to the meeting point (0 for a ray parallel to the
  // plane, negative when the plane lies behind the origin).
  bool Raycast(const Ray& ray, float& enter) const;

 private:
  glm::vec3 _normal{0.0f};
  float _distance = 0.0f;
};

}  // namespace engine
