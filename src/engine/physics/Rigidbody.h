#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode {
  Force,          // mass x acceleration, spread over the next fixed step
  Impulse,        // mass x velocity change, at once
  VelocityChange  // velocity change at once, whatever the mass
};

// A 3D body moved by the physics world's fixed step (semi-implicit Euler:
// velocity first, then position). It reads its object's world pose at each
// step and writes it back, so code may also place the object directly.
// Kinematic bodies are left where they are and ignore forces; so are bodies
// on inactive objects or disabled. Bodies do not collide with each other.
class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float Mass() const { return _mass; }
  // Kept above zero: a massless body would take infinite acceleration.
  void SetMass(float mass);
  bool IsKinematic() const { return _kinematic; }
  // Forces gathered for the next step are dropped when it becomes kinematic.
  void SetKinematic(bool kinematic);
  void SetUseGravity(bool useGravity) { _useGravity = useGravity; }

  // World units per second.
  const glm::vec3& Velocity() const { return _velocity; }
  void SetVelocity(const glm::vec3& velocity) { _velocity = velocity; }
  // Radians per second about a world axis.
  const glm::vec3& AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(const glm::vec3& angularVelocity) { _angularVelocity = angularVelocity; }
  // Principal moments of inertia, along the axes of InertiaTensorRotation
  // relative to the body. A zero moment makes the body unturnable by torque
  // about that axis.
  const glm::vec3& InertiaTensor() const { return _inertiaTensor; }
  void SetInertiaTensor(const glm::vec3& inertiaTensor) { _inertiaTensor = inertiaTensor; }
  const glm::quat& InertiaTensorRotation() const { return _inertiaTensorRotation; }
  void SetInertiaTensorRotation(const glm::quat& rotation) { _inertiaTensorRotation = rotation; }

  // In world space. Ignored while kinematic.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

 protected:
  void Awake() override;

 private:
  friend class PhysicsWorld;
  void Integrate(float dt, const glm::vec3& gravity);
  // The change of angular velocity that an angular impulse gives.
  glm::vec3 AngularVelocityChange(const glm::vec3& angularImpulse) const;

  PhysicsWorld* _world = nullptr;
  float _mass = 1.0f;
  bool _kinematic = false;
  bool _useGravity = true;
  glm::vec3 _velocity{0.0f};
  glm::vec3 _angularVelocity{0.0f};
  glm::vec3 _inertiaTensor{1.0f};
  glm::quat _inertiaTensorRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _force{0.0f};  // gathered for the next step
  glm::vec3 _torque{0.0f};
};

}  // namespace engine
