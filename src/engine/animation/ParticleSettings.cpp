#include "engine/animation/ParticleSettings.h"

namespace engine {

namespace {

const glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
const glm::vec4 kWarmWhite{1.0f, 0.97f, 0.85f, 1.0f};

}  // namespace

ParticleSettings ParticleSettings::Sparkle() {
  ParticleSettings s;
  s.shape = ParticleShape::Star;
  s.looping = false;
  s.duration = 0.2f;
  s.rate = 0.0f;
  s.burst = 14;
  s.radius = 0.3f;
  s.spreadDegrees = 70.0f;
  s.speed = {0.6f, 1.6f};
  s.lifetime = {0.5f, 0.9f};
  s.startRotation = {0.0f, 90.0f};
  s.spin = {-180.0f, 180.0f};
  s.startSize = 0.3f;
  s.endSize = 0.0f;
  s.colors = {kGold, kWarmWhite};
  s.endTint = {1.0f, 1.0f, 1.0f, 0.6f};
  return s;
}

ParticleSettings ParticleSettings::SleepingZ() {
  ParticleSettings s;
  s.shape = ParticleShape::Glyph;
  s.glyph = 'z';
  // At 0.8 per second a new one leaves about every 1.25 s, and with lives of up to 2.6 s only two
  // or three are alive together, well under the cap of 6.
  s.rate = 0.8f;
  s.burst = 1;
  s.maxParticles = 6;
  s.spreadDegrees = 12.0f;
  s.speed = {0.35f, 0.45f};
  s.lifetime = {2.2f, 2.6f};
  s.startRotation = {-15.0f, 15.0f};
  s.spin = {-10.0f, 10.0f};
  s.startSize = 0.22f;
  s.endSize = 0.45f;
  s.colors = {{0.55f, 0.65f, 0.95f, 1.0f}};
  return s;
}

ParticleSettings ParticleSettings::HireBurst() {
  ParticleSettings s;
  s.shape = ParticleShape::Circle;
  s.looping = false;
  s.duration = 0.2f;
  s.rate = 0.0f;
  s.burst = 30;
  s.radius = 0.2f;
  s.spreadDegrees = 80.0f;
  s.speed = {2.0f, 4.0f};
  s.lifetime = {0.6f, 1.0f};
  s.gravity = {0.0f, -4.0f, 0.0f};
  s.startSize = 0.22f;
  s.endSize = 0.0f;
  s.colors = {{0.55f, 0.85f, 0.6f, 1.0f}, {0.45f, 0.7f, 0.95f, 1.0f}, {1.0f, 0.85f, 0.4f, 1.0f}};
  // Opaque to the end, overriding the default fade to alpha 0: these dots vanish by shrinking to
  // size 0 instead.
  s.endTint = {1.0f, 1.0f, 1.0f, 1.0f};
  return s;
}

ParticleSettings ParticleSettings::Confetti() {
  ParticleSettings s;
  s.shape = ParticleShape::Confetti;
  s.rate = 25.0f;
  s.radius = 0.3f;
  s.spreadDegrees = 35.0f;
  s.speed = {2.5f, 4.0f};
  s.lifetime = {1.5f, 2.2f};
  s.startRotation = {0.0f, 360.0f};
  s.spin = {-540.0f, 540.0f};
  s.gravity = {0.0f, -3.5f, 0.0f};
  s.startSize = 0.14f;
  s.endSize = 0.14f;
  s.colors = {{0.95f, 0.45f, 0.5f, 1.0f},
              {0.45f, 0.75f, 0.95f, 1.0f},
              {0.6f, 0.9f, 0.5f, 1.0f},
              {1.0f, 0.85f, 0.35f, 1.0f},
              {0.75f, 0.55f, 0.95f, 1.0f}};
  s.endTint = {1.0f, 1.0f, 1.0f, 0.0f};
  return s;
}

}  // namespace engine
