#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/animation/ParticleSettings.h"

namespace engine {

// One live particle as the renderer sees it.
struct ParticleView {
  glm::vec3 position{0.0f};  // world
  float size = 0.0f;         // world units across
  float rotation = 0.0f;     // radians about the viewing axis
  glm::vec4 color{1.0f};     // RGBA, 0 to 1
  ParticleShape shape = ParticleShape::Circle;
  char glyph = 0;
};

// A particle emitter on its object. Play starts emitting, Stop ends the
// emission and lets the live particles finish, Clear removes them. The
// particles move in LateUpdate on game time, after everything that moves the
// emitter; each effect draws from its own random source, so the same seed
// gives the same particles.
class ParticleEffect : public Component {
 public:
  explicit ParticleEffect(ParticleSettings settings = {}, std::uint32_t seed = 1)
      : _settings(std::move(settings)), _random(seed) {}

  ParticleSettings& Settings() { return _settings; }
  const ParticleSettings& Settings() const { return _settings; }

  // No effect while already emitting; otherwise starts over, with its burst.
  void Play();
  void Stop() { _emitting = false; }
  void Clear() { _particles.clear(); }
  // Emitting.
  bool IsPlaying() const { return _emitting; }
  // Emitting or with particles still alive.
  bool IsAlive() const { return _emitting || !_particles.empty(); }
  std::size_t ParticleCount() const { return _particles.size(); }

  // The live particles, oldest first.
  std::vector<ParticleView> Particles() const;

 protected:
  void LateUpdate() override;

 private:
  struct Particle {
    glm::vec3 position;  // in the simulation space
    glm::vec3 velocity;
    float age;
    float lifetime;
    float rotation;  // radians
    float spin;      // radians per second
    glm::vec4 color;
  };
  void Emit(int count);
  glm::vec3 DirectionInCone();

  ParticleSettings _settings;
  Random _random;
  std::vector<Particle> _particles;
  bool _emitting = false;
  float _emittingFor = 0.0f;  // seconds since Play
  float _emitDebt = 0.0f;     // fraction of a particle owed to the rate
};

}  // namespace engine
