#pragma once
#include <glm/vec3.hpp>

namespace engine {

class BoxCollider;

// What a ray cast found: the collider, where the ray entered it, the outward
// normal of the face it entered through, and the distance along the ray.
struct RaycastHit {
  BoxCollider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

}  // namespace engine
