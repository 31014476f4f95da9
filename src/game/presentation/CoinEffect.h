#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"

namespace engine {
class Random;
class SceneObject;
}  // namespace engine

// A screen-space coin burst: its coins are pushed apart and upwards under
// two-dimensional physics, then, after a random delay, fly one after another
// to the target. Once they have all arrived the burst destroys itself: an
// empty burst left behind for every burst ever thrown would slow every frame.
class CoinEffect : public engine::Component {
 public:
  // Pushes every coin and schedules the flight.
  void InitEffect(engine::SceneObject* target);

  // Scene data, set by the burst's template. Each coin carries a
  // Rigidbody2D and a CoinMovement.
  std::vector<engine::SceneObject*> coins;
  glm::vec2 addVector{0.0f};    // the sideways (x) and upward (y) push
  glm::vec2 movingDelay{0.0f};  // bounds of the random wait before the coins fly
  engine::Random* _random = nullptr;

  engine::SceneObject* target = nullptr;
  bool isMoving = false;

 protected:
  void Update() override;

 private:
  void StartMoving();

  // One per coin: expired once the coin's object has gone.
  std::vector<std::weak_ptr<const bool>> _present;
};
