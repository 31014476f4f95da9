#pragma once

namespace engine {
class Random;
class SceneObject;
}  // namespace engine

namespace officescene {

// The screen-space coin burst of the W key: a fountain of coins that pops up
// from the middle of the office and then makes for the coin counter.
class CoinBurstBuilder {
 public:
  // `canvas` receives the bursts, `counter` is where their coins go and
  // `start` the world object whose screen point they start from.
  static void Build(engine::SceneObject& canvas, engine::SceneObject& counter, engine::SceneObject& start,
                    engine::Random& effectsRandom);
};

}  // namespace officescene
