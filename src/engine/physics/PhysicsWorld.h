#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class BoxCollider;
class Rigidbody;
class Rigidbody2D;

// The scene's physics: the colliders that rays can hit and the rigid bodies
// that move on the fixed step. Components register themselves when they are
// added and leave when they are destroyed; the scene calls Simulate once per
// frame, right before the per-frame updates.
class PhysicsWorld {
 public:
  // The length of one physics step, in seconds.
  static constexpr float kFixedDeltaTime = 0.02f;
  // A long frame (a stall, a resumed app) runs at most this much physics, so
  // that catching up never takes longer than the frame it catches up on.
  static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;

  void SetGravity(const glm::vec3& gravity) { _gravity = gravity; }
  void SetGravity2D(const glm::vec2& gravity) { _gravity2D = gravity; }

  // Adds a frame's time to the accumulator and runs every fixed step that is
  // due: each one integrates the active, non-kinematic bodies.
  void Simulate(float frameSeconds);

  // Returns the collider's id: unique within this world and never reused, so
  // that a remembered id can be compared without keeping a pointer.
  std::uint64_t Register(BoxCollider& collider);
  void Unregister(BoxCollider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void Register(Rigidbody2D& body);
  void Unregister(Rigidbody2D& body);

  // In the order they were added.
  const std::vector<BoxCollider*>& Colliders() const { return _colliders; }

 private:
  void Step(float dt);

  double _accumulator = 0.0;
  glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
  glm::vec2 _gravity2D{0.0f, -9.81f};
  std::uint64_t _lastColliderId = 0;
  std::vector<BoxCollider*> _colliders;
  std::vector<Rigidbody*> _bodies;
  std::vector<Rigidbody2D*> _bodies2D;
};

}  // namespace engine
