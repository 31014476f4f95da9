#include "engine/animation/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/SceneObject.h"

namespace engine {

void ParticleEffect::Play() {
  if (_emitting) return;
  _emitting = true;
  SetLateUpdating(true);
  _emittingFor = 0.0f;
  _emitDebt = 0.0f;
  Emit(_settings.burst);
}

void ParticleEffect::LateUpdate() {
  const float dt = DeltaTime();
  for (Particle& particle : _particles) {
    particle.age += dt;
    particle.velocity += _settings.gravity * dt;
    particle.position += particle.velocity * dt;
    particle.rotation += particle.spin * dt;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!_emitting) {
    // Only Play brings particles back.
    if (_particles.empty()) SetLateUpdating(false);
    return;
  }
  _emittingFor += dt;
  _emitDebt += _settings.rate * dt;
  const int due = static_cast<int>(_emitDebt);
  _emitDebt -= static_cast<float>(due);
  Emit(due);
  if (!_settings.looping && _emittingFor >= _settings.duration) _emitting = false;
}

glm::vec3 ParticleEffect::DirectionInCone() {
  const glm::vec3 axis =
      glm::length(_settings.direction) > 0.0f ? glm::normalize(_settings.direction) : glm::vec3(0.0f, 1.0f, 0.0f);
  // Any two unit vectors square to the axis and to each other.
  const glm::vec3 helper = std::fabs(axis.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
  // The helper must not be nearly parallel to the axis, or the cross product would shrink towards
  // zero; an axis of (0, 1, 0) therefore takes the x axis.
  const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
  const glm::vec3 v = glm::cross(axis, u);
  // The spread is measured from the axis, so 30 degrees gives a cone 60 degrees wide.
  const float tilt = glm::radians(_random.Range(0.0f, _settings.spreadDegrees));
  const float turn = _random.Range(0.0f, 6.2831853f);
  return axis * std::cos(tilt) + (u * std::cos(turn) + v * std::sin(turn)) * std::sin(tilt);
}

void ParticleEffect::Emit(int count) {
  const bool world = _settings.space == SimulationSpace::World;
  for (int i = 0; i < count && std::cmp_less(_particles.size(), _settings.maxParticles); ++i) {
    const glm::vec2 disc = _random.InsideUnitCircle() * _settings.radius;
    const glm::vec3 start(disc.x, 0.0f, disc.y);
    const glm::vec3 direction = DirectionInCone();
    const float speed = _random.Range(_settings.speed.x, _settings.speed.y);
    Particle particle{};
    particle.position = world ? Object().TransformPoint(start) : start;
    particle.velocity = (world ? Object().Rotation() * direction : direction) * speed;
    particle.lifetime = _random.Range(_settings.lifetime.x, _settings.lifetime.y);
    particle.rotation = glm::radians(_random.Range(_settings.startRotation.x, _settings.startRotation.y));
    particle.spin = glm::radians(_random.Range(_settings.spin.x, _settings.spin.y));
    particle.color =
        _settings.colors.empty()
            ? glm::vec4(1.0f)
            : _settings.colors[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_settings.colors.size())))];
    _particles.push_back(particle);
  }
}

std::vector<ParticleView> ParticleEffect::Particles() const {
  std::vector<ParticleView> views;
  views.reserve(_particles.size());
  AppendParticles(views);
  return views;
}

void ParticleEffect::AppendParticles(std::vector<ParticleView>& views) const {
  const bool world = _settings.space == SimulationSpace::World;
  for (const Particle& particle : _particles) {
    const float t = particle.lifetime > 0.0f ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
    ParticleView view;
    view.position = world ? particle.position : Object().TransformPoint(particle.position);
    view.size = _settings.startSize + (_settings.endSize - _settings.startSize) * t;
    view.rotation = particle.rotation;
    view.color = particle.color * (_settings.startTint + (_settings.endTint - _settings.startTint) * t);
    view.shape = _settings.shape;
    view.glyph = _settings.shape == ParticleShape::Glyph ? _settings.glyph : '\0';
    views.push_back(view);
  }
}

}  // namespace engine
