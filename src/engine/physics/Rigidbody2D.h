#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D {
  Dynamic,    // moved by velocity, forces and gravity
  Kinematic,  // left to the code that moves it
  Static      // never moves
};

enum class ForceMode2D {
  Force,   // spread over the next fixed step
  Impulse  // at once
};

// A body that moves in its object's world x/y plane and turns about z, on
// the physics world's fixed step (semi-implicit Euler). Only the object's
// world x and y and its turn about z are changed; z and any other tilt stay.
// Only dynamic bodies on active objects are moved. No collisions.
class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  // Forces gathered for the next step are dropped when it stops being dynamic.
  void SetBodyType(RigidbodyType2D bodyType);
  bool IsKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
  // Kinematic, or back to dynamic.
  void SetKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  float Mass() const { return _mass; }
  // Kept above zero.
  void SetMass(float mass);
  // Multiplies the world's 2D gravity.
  void SetGravityScale(float scale) { _gravityScale = scale; }
  // Moment of inertia about z; zero makes the body unturnable by torque.
  void SetInertia(float inertia) { _inertia = inertia; }

  // World units per second.
  const glm::vec2& Velocity() const { return _velocity; }
  void SetVelocity(const glm::vec2& velocity) { _velocity = velocity; }
  // Degrees per second, counter-clockwise seen from +z.
  float AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }

  // Ignored unless dynamic. Torque is in mass x length^2 x radians / s^2.
  void AddForce(const glm::vec2& force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

 protected:
  void Awake() override;

 private:
  friend class PhysicsWorld;
  void Integrate(float dt, const glm::vec2& gravity);
  // Degrees per second gained from an angular impulse.
  float AngularVelocityChange(float angularImpulse) const;

  PhysicsWorld* _world = nullptr;
  RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
  float _mass = 1.0f;
  float _gravityScale = 1.0f;
  float _inertia = 1.0f;
  glm::vec2 _velocity{0.0f};
  float _angularVelocity = 0.0f;
  glm::vec2 _force{0.0f};  // gathered for the next step
  float _torque = 0.0f;
};

}  // namespace engine
