#include "engine/animation/ParticleEffect.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"

namespace {

// Lifetime and speed have equal ends, so nothing random is left in them: a particle lives one
// second and stays where it was emitted unless gravity moves it.
engine::ParticleSettings Steady() {
  engine::ParticleSettings settings;
  settings.rate = 10.0f;
  settings.burst = 3;
  settings.lifetime = {1.0f, 1.0f};
  settings.speed = {0.0f, 0.0f};
  settings.startSize = 0.4f;
  settings.endSize = 0.0f;
  settings.colors = {{1.0f, 0.5f, 0.0f, 1.0f}};
  return settings;
}

class ParticleEffectTest : public ::testing::Test {
 protected:
  engine::ParticleEffect& Effect(engine::ParticleSettings settings, std::uint32_t seed = 1) {
    return scene.CreateObject("effect").AddComponent<engine::ParticleEffect>(std::move(settings), seed);
  }
  engine::CapturedLog log;
  engine::Scene scene{log};
};

TEST_F(ParticleEffectTest, PlayEmitsUntilStoppedAndTheLastParticlesFinish) {
  auto& effect = Effect(Steady());
  EXPECT_FALSE(effect.IsAlive());
  effect.Play();
  EXPECT_EQ(effect.ParticleCount(), 3u);  // the burst, at once
  scene.Tick(0.5f);
  EXPECT_EQ(effect.ParticleCount(), 8u);  // and 10 a second
  effect.Play();                          // already playing: no second burst
  EXPECT_EQ(effect.ParticleCount(), 8u);

  effect.Stop();
  EXPECT_FALSE(effect.IsPlaying());
  scene.Tick(0.6f);  // the burst has lived its second; the rest live on
  // At 1.1 s the three burst particles are past their second, while the five emitted later are
  // not.
  EXPECT_EQ(effect.ParticleCount(), 5u);
  EXPECT_TRUE(effect.IsAlive());
  scene.Tick(0.5f);
  // Nothing was emitted after 0.5 s, so at 1.6 s the last particle is over.
  EXPECT_FALSE(effect.IsAlive());

  effect.Play();
  effect.Clear();
  EXPECT_EQ(effect.ParticleCount(), 0u);
  // Clear removes the particles but does not stop the effect.
  EXPECT_TRUE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, AOneOffEffectStopsEmittingAfterItsDuration) {
  engine::ParticleSettings settings = Steady();
  settings.looping = false;
  settings.duration = 0.3f;
  auto& effect = Effect(settings);
  effect.Play();
  scene.Tick(0.2f);
  EXPECT_TRUE(effect.IsPlaying());
  scene.Tick(0.2f);
  EXPECT_FALSE(effect.IsPlaying());
  // Burst of 3 plus 10 a second over the full 0.4 s: the frame that passes the 0.3 s duration
  // still emits for its whole length.
  EXPECT_EQ(effect.ParticleCount(), 7u);
  effect.Play();  // plays again once done
  // The new burst of 3 joins the 7 particles still alive.
  EXPECT_EQ(effect.ParticleCount(), 10u);
}

// An effect with nothing left to show sits out the frames until it plays again.
TEST_F(ParticleEffectTest, AnEffectThatWentQuietPlaysAgain) {
  auto& effect = Effect(Steady());
  effect.Play();
  effect.Stop();
  scene.Tick(1.5f);
  scene.Tick(1.5f);
  EXPECT_FALSE(effect.IsAlive());
  effect.Play();
  scene.Tick(0.5f);
  EXPECT_EQ(effect.ParticleCount(), 8u);
}

TEST_F(ParticleEffectTest, ParticlesChangeOverTheirLifeAndStayWithinTheCap) {
  engine::ParticleSettings settings = Steady();
  // No rate and a burst of one leave a single particle to follow at index 0.
  settings.rate = 0.0f;
  settings.burst = 1;
  settings.gravity = {0, -2, 0};
  settings.endTint = {1, 1, 1, 0};
  auto& effect = Effect(settings);
  effect.Object().SetPosition({1, 2, 3});
  effect.Play();
  scene.Tick(0.5f);
  const engine::ParticleView particle = effect.Particles().at(0);
  // Half of the one-second life is over, so size is midway from 0.4 to 0 and alpha midway from 1
  // to 0. Green keeps its 0.5 because its tint stays 1.
  EXPECT_FLOAT_EQ(particle.size, 0.2f);
  EXPECT_FLOAT_EQ(particle.color.y, 0.5f);
  EXPECT_FLOAT_EQ(particle.color.w, 0.5f);
  // Speed is updated before the position: gravity gives -2 * 0.5 = -1, and moving at that for 0.5
  // s lowers the particle by 0.5. The exact curve would give 0.25, so the result depends on the
  // step size.
  EXPECT_FLOAT_EQ(particle.position.y, 2.0f - 2.0f * 0.5f * 0.5f);
  EXPECT_EQ(particle.shape, engine::ParticleShape::Circle);

  effect.Settings().burst = 500;
  effect.Settings().maxParticles = 20;
  // Play does nothing on an effect that is still playing, so it has to stop before it can burst
  // again.
  effect.Stop();
  effect.Play();
  EXPECT_EQ(effect.ParticleCount(), 20u);
}

TEST_F(ParticleEffectTest, WorldParticlesStayBehindAndLocalOnesTravelWithTheEmitter) {
  engine::ParticleSettings settings = Steady();
  auto& world = Effect(settings);
  settings.space = engine::SimulationSpace::Local;
  auto& local = Effect(settings);
  world.Play();
  local.Play();
  // Moved after the burst and without a Tick: the world particle keeps the place where it was
  // emitted, while the local one is placed from the emitter's current position when read.
  world.Object().SetPosition({10, 0, 0});
  local.Object().SetPosition({10, 0, 0});
  EXPECT_FLOAT_EQ(world.Particles().at(0).position.x, 0.0f);
  EXPECT_FLOAT_EQ(local.Particles().at(0).position.x, 10.0f);
}

TEST_F(ParticleEffectTest, TheSameSeedGivesTheSameParticles) {
  auto& a = Effect(engine::ParticleSettings::Confetti(), 7);
  auto& b = Effect(engine::ParticleSettings::Confetti(), 7);
  auto& c = Effect(engine::ParticleSettings::Confetti(), 8);
  for (auto* effect : {&a, &b, &c}) effect->Play();
  for (int i = 0; i < 30; ++i) scene.Tick(1.0f / 30.0f);
  ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
  // Makes sure the loop below compares a real number of particles and that index 0 exists.
  ASSERT_GT(a.ParticleCount(), 10u);
  for (std::size_t i = 0; i < a.ParticleCount(); ++i) {
    EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
    EXPECT_EQ(a.Particles()[i].color, b.Particles()[i].color);
  }
  EXPECT_NE(a.Particles()[0].position, c.Particles()[0].position);
}

TEST_F(ParticleEffectTest, PresetsShowTheirShapes) {
  struct Preset {
    engine::ParticleSettings settings;
    engine::ParticleShape shape;
  };
  for (const Preset& preset : {Preset{engine::ParticleSettings::Sparkle(), engine::ParticleShape::Star},
                               Preset{engine::ParticleSettings::SleepingZ(), engine::ParticleShape::Glyph},
                               Preset{engine::ParticleSettings::HireBurst(), engine::ParticleShape::Circle},
                               Preset{engine::ParticleSettings::Confetti(), engine::ParticleShape::Confetti}}) {
    auto& effect = Effect(preset.settings);
    effect.Play();
    scene.Tick(0.1f);
    ASSERT_FALSE(effect.Particles().empty());
    EXPECT_EQ(effect.Particles()[0].shape, preset.shape);
    EXPECT_GT(effect.Particles()[0].size, 0.0f);
  }
  auto& z = Effect(engine::ParticleSettings::SleepingZ());
  z.Play();
  EXPECT_EQ(z.Particles().at(0).glyph, 'z');
}

}  // namespace
