#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void PhysicsWorld::Simulate(float frameSeconds) {
  _accumulator += static_cast<double>(std::clamp(frameSeconds, 0.0f, kMaxFrameSeconds));
  const double step = static_cast<double>(kFixedDeltaTime);
  while (_accumulator >= step) {
    Step(kFixedDeltaTime);
    _accumulator -= step;
  }
}

void PhysicsWorld::Step(float dt) {
  for (Rigidbody* body : _bodies)
    if (body->IsActiveAndEnabled()) body->Integrate(dt, _gravity);
  for (Rigidbody2D* body : _bodies2D)
    if (body->IsActiveAndEnabled()) body->Integrate(dt, _gravity2D);
}

std::uint64_t PhysicsWorld::Register(BoxCollider& collider) {
  _colliders.push_back(&collider);
  // Ids start at 1, so 0 is never handed out.
  return ++_lastColliderId;
}

void PhysicsWorld::Unregister(BoxCollider& collider) { std::erase(_colliders, &collider); }
void PhysicsWorld::Register(Rigidbody& body) { _bodies.push_back(&body); }
void PhysicsWorld::Unregister(Rigidbody& body) { std::erase(_bodies, &body); }
void PhysicsWorld::Register(Rigidbody2D& body) { _bodies2D.push_back(&body); }
void PhysicsWorld::Unregister(Rigidbody2D& body) { std::erase(_bodies2D, &body); }

}  // namespace engine
