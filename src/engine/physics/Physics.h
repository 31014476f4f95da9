#pragma once
#include <limits>

#include "engine/geometry/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Scene;

// Scene queries.
namespace Physics {

// The nearest collider the ray enters within maxDistance, among the enabled
// colliders of active objects that are not being destroyed. On equal
// distances the collider added first wins.
bool Raycast(const Scene& scene, const Ray& ray, RaycastHit& hit,
             float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace Physics

}  // namespace engine
