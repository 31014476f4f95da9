#pragma once
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class Random;
}

// One coin of a payout burst, on an object with a Rigidbody: popped up by an
// impulse, left to fall for two seconds, then flown straight at a point near
// the top right of the screen, where it vanishes and goes back to where it
// started.
class CoinMoveToUI : public engine::Component {
 public:
  void PlayCoin();

  // Raised as the coin vanishes near the counter, with where it vanished
  // (world space), so that a coin on the screen can take its flight on.
  engine::Event<const glm::vec3&> OnArrived;

  // Scene data: where the pop-up impulse draws its sideways push.
  engine::Random* _random = nullptr;

 protected:
  void Update() override;

 private:
  void MoveUp();
  void CanMove();

  bool _canMove = false;
  glm::vec3 _originPosition{0.0f};
};
