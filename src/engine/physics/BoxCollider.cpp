#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/Scene.h"

namespace engine {

BoxCollider::~BoxCollider() {
  if (_world) _world->Unregister(*this);
}

void BoxCollider::Awake() {
  _world = &GetScene().GetPhysicsWorld();
  _id = _world->Register(*this);
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const glm::mat4 toWorld = Object().LocalToWorldMatrix();
  // A box scaled to nothing on some axis has no inside to hit.
  if (std::fabs(glm::determinant(glm::mat3(toWorld))) < 1e-12f) return false;
  const glm::mat4 toLocal = glm::inverse(toWorld);
  // The local direction keeps the world scale of the parameter: a distance
  // along the local ray is the same distance along the world ray.
  const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
  const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
  const glm::vec3 low = center - size * 0.5f;
  const glm::vec3 high = center + size * 0.5f;

  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::fabs(direction[axis]) < 1e-12f) {
      if (origin[axis] < low[axis] || origin[axis] > high[axis]) return false;
      continue;
    }
    float near = (low[axis] - origin[axis]) / direction[axis];
    float far = (high[axis] - origin[axis]) / direction[axis];
    float sign = -1.0f;  // entering through the low face
    if (near > far) {
      std::swap(near, far);
      sign = 1.0f;
    }
    if (near > enter) {
      enter = near;
      enterAxis = axis;
      enterSign = sign;
    }
    exit = std::min(exit, far);
    if (enter > exit) return false;
  }
  if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;

  glm::vec3 localNormal(0.0f);
  localNormal[enterAxis] = enterSign;
  // Normals turn with the inverse transpose so that they stay normal to the
  // faces of a box that is scaled unevenly.
  const glm::vec3 worldNormal = glm::transpose(glm::mat3(toLocal)) * localNormal;
  hit.collider = const_cast<BoxCollider*>(this);
  hit.distance = enter;
  hit.point = ray.GetPoint(enter);
  hit.normal = glm::normalize(worldNormal);
  return true;
}

}  // namespace engine
