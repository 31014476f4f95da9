#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// What the renderer draws for each particle, on a quad facing the camera.
enum class ParticleShape { Circle, Star, Square, Spark, Glyph, Coin, Confetti };

// Where live particles are kept: in the world (they stay behind when the
// emitter moves) or in the emitter's local space (they travel with it).
enum class SimulationSpace { World, Local };

// Everything a particle effect does. Ranges are (min, max) and are drawn per
// particle from the effect's own random source.
struct ParticleSettings {
  ParticleShape shape = ParticleShape::Circle;
  char glyph = 'z';  // the character a Glyph particle shows
  SimulationSpace space = SimulationSpace::World;

  // Emission. A looping effect emits until stopped; otherwise it emits for
  // `duration` seconds after Play. `burst` particles leave at once on Play.
  bool looping = true;
  float duration = 1.0f;
  float rate = 10.0f;  // particles per second while emitting
  int burst = 0;
  int maxParticles = 200;  // further particles are not emitted while this many live

  // Start of each particle, in the emitter's local space: from a disc of
  // `radius` in the x/z plane, along `direction` turned by up to
  // `spreadDegrees` (the half-angle of the cone).
  float radius = 0.0f;
  glm::vec3 direction{0.0f, 1.0f, 0.0f};
  float spreadDegrees = 30.0f;
  glm::vec2 speed{1.0f, 1.0f};
  glm::vec2 lifetime{1.0f, 1.0f};       // seconds
  glm::vec2 startRotation{0.0f, 0.0f};  // degrees
  glm::vec2 spin{0.0f, 0.0f};           // degrees per second

  // Over each particle's life.
  glm::vec3 gravity{0.0f};  // acceleration in the simulation space, units per second squared
  float startSize = 0.2f;   // world units, linear from start to end
  float endSize = 0.2f;
  // Each particle takes one of these colours at random (white if empty), and
  // is multiplied by a tint that goes linearly from startTint to endTint.
  std::vector<glm::vec4> colors;
  glm::vec4 startTint{1.0f};
  glm::vec4 endTint{1.0f, 1.0f, 1.0f, 0.0f};

  // Presets of the game's effects, to place at the emitter's position.
  static ParticleSettings Sparkle();    // a short burst of twinkling stars
  static ParticleSettings SleepingZ();  // slow "z"s rising while someone dozes
  static ParticleSettings HireBurst();  // a round pop of bright dots
  static ParticleSettings Confetti();   // a party fountain, until stopped
};

}  // namespace engine
