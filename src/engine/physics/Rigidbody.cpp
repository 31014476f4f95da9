#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Scene.h"

namespace engine {

namespace {

constexpr float kMinMass = 1e-7f;

}  // namespace

Rigidbody::~Rigidbody() {
  // The world is null when Awake never ran, and then there is nothing to leave.
  if (_world) _world->Unregister(*this);
}

void Rigidbody::Awake() {
  _world = &GetScene().GetPhysicsWorld();
  _world->Register(*this);
}

void Rigidbody::SetMass(float mass) { _mass = std::max(mass, kMinMass); }

void Rigidbody::SetKinematic(bool kinematic) {
  _kinematic = kinematic;
  if (kinematic) {
    _force = glm::vec3(0.0f);
    _torque = glm::vec3(0.0f);
  }
}

// With mass 2, an Impulse of 10 adds 5 to the velocity at once, while a Force of 10 adds 0.1 over
// a step of 0.02.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (_kinematic) return;
  switch (mode) {
    case ForceMode::Force: _force += force; break;
    case ForceMode::Impulse: _velocity += force / _mass; break;
    case ForceMode::VelocityChange: _velocity += force; break;
  }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (_kinematic) return;
  switch (mode) {
    case ForceMode::Force: _torque += torque; break;
    case ForceMode::Impulse: _angularVelocity += AngularVelocityChange(torque); break;
    case ForceMode::VelocityChange: _angularVelocity += torque; break;
  }
}

glm::vec3 Rigidbody::AngularVelocityChange(const glm::vec3& angularImpulse) const {
  // Into the principal axes, divide by the moments, and back to the world.
  const glm::quat toWorld = Object().Rotation() * _inertiaTensorRotation;
  const glm::vec3 principal = glm::inverse(toWorld) * angularImpulse;
  glm::vec3 change(0.0f);
  for (int axis = 0; axis < 3; ++axis)
    if (_inertiaTensor[axis] > 0.0f) change[axis] = principal[axis] / _inertiaTensor[axis];
  return toWorld * change;
}

void Rigidbody::Integrate(float dt, const glm::vec3& gravity) {
  if (_kinematic) return;
  SceneObject& object = Object();
  glm::vec3 acceleration = _force / _mass;
  if (_useGravity) acceleration += gravity;
  _velocity += acceleration * dt;
  // No torque turns nothing: the change would be nought, and working it out
  // took the object's rotation up its parents for every body every step.
  if (_torque != glm::vec3(0.0f)) _angularVelocity += AngularVelocityChange(_torque * dt);
  _force = glm::vec3(0.0f);
  _torque = glm::vec3(0.0f);

  object.SetPosition(object.Position() + _velocity * dt);
  const float speed = glm::length(_angularVelocity);
  if (speed > 0.0f)
    object.SetRotation(glm::normalize(glm::angleAxis(speed * dt, _angularVelocity / speed) * object.Rotation()));
}

}  // namespace engine
