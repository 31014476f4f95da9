/*
 * Moves a body in the x/y plane once per fixed step, from forces gathered since the last step and
 * from velocities that impulses change directly. Angular velocity is kept in degrees, while torque
 * and inertia work in radians, so the conversion happens on the way in and again when the turn is
 * applied.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Scene.h"

namespace engine {

namespace {

constexpr float kMinMass = 1e-7f;

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (_world) _world->Unregister(*this);
}

void Rigidbody2D::Awake() {
  _world = &GetScene().GetPhysicsWorld();
  _world->Register(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D bodyType) {
  _bodyType = bodyType;
  // Only the gathered forces go; the velocities stay and carry on if the body becomes dynamic
  // again.
  if (bodyType != RigidbodyType2D::Dynamic) {
    _force = glm::vec2(0.0f);
    _torque = 0.0f;
  }
}

void Rigidbody2D::SetMass(float mass) { _mass = std::max(mass, kMinMass); }

void Rigidbody2D::AddForce(const glm::vec2& force, ForceMode2D mode) {
  if (_bodyType != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force)
    _force += force;
  else
    _velocity += force / _mass;
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (_bodyType != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force)
    _torque += torque;
  else
    _angularVelocity += AngularVelocityChange(torque);
}

float Rigidbody2D::AngularVelocityChange(float angularImpulse) const {
  // An impulse of 1 on an inertia of 1 gives 1 radian per second, stored as about 57.3 degrees per
  // second.
  return _inertia > 0.0f ? glm::degrees(angularImpulse / _inertia) : 0.0f;
}

void Rigidbody2D::Integrate(float dt, const glm::vec2& gravity) {
  if (_bodyType != RigidbodyType2D::Dynamic) return;
  // Gravity is an acceleration, so it is added after the division by mass.
  const glm::vec2 acceleration = _force / _mass + gravity * _gravityScale;
  _velocity += acceleration * dt;
  _angularVelocity += AngularVelocityChange(_torque * dt);
  _force = glm::vec2(0.0f);
  _torque = 0.0f;

  SceneObject& object = Object();
  const glm::vec3 position = object.Position();
  object.SetPosition({position.x + _velocity.x * dt, position.y + _velocity.y * dt, position.z});
  if (_angularVelocity != 0.0f) {
    const glm::quat turn = glm::angleAxis(glm::radians(_angularVelocity * dt), glm::vec3(0.0f, 0.0f, 1.0f));
    object.SetRotation(glm::normalize(turn * object.Rotation()));
  }
}

}  // namespace engine
