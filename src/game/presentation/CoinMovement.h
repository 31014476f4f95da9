#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
}

// One coin of a screen-space burst: once told to move, it flies straight to
// its target at 10 units a second and destroys its own object on arrival.
class CoinMovement : public engine::Component {
 public:
  CoinMovement() : _alive(std::make_shared<bool>(true)) {}

  // Starts the flight after `delay` seconds.
  void StartMovement(float delay);
  // Expires when the coin's object has gone, so that its burst can tell the
  // coins still present from the ones that have arrived.
  std::weak_ptr<const bool> Alive() const { return _alive; }

  bool _startMovement = false;
  engine::SceneObject* target = nullptr;

 protected:
  void Update() override;

 private:
  engine::Routine StartMoving(float delay);

  std::shared_ptr<const bool> _alive;
};
