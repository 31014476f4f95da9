/*
 * Walks the world's colliders in registration order and narrows the search to the nearest hit so
 * far.
 */
#include "engine/physics/Physics.h"

#include "engine/Scene.h"
#include "engine/physics/BoxCollider.h"

namespace engine::Physics {

bool Raycast(const Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance) {
  bool found = false;
  float nearest = maxDistance;
  for (const BoxCollider* collider : scene.GetPhysicsWorld().Colliders()) {
    if (!collider->IsActiveAndEnabled() || collider->Object().IsDestroyed()) continue;
    RaycastHit candidate;
    // The strict comparison keeps the earlier collider on a tie, while a first hit counts even at
    // exactly maxDistance.
    if (collider->Raycast(ray, nearest, candidate) && (!found || candidate.distance < nearest)) {
      hit = candidate;
      nearest = candidate.distance;
      found = true;
    }
  }
  return found;
}

}  // namespace engine::Physics
