#include "game/presentation/CoinMovement.h"

#include <glm/geometric.hpp>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "game/presentation/MoveTowards.h"

namespace {

constexpr float kSpeed = 10.0f;
constexpr float kArrivalDistance = 1.0f;

}  // namespace

void CoinMovement::StartMovement(float delay) { StartRoutine(StartMoving(delay)); }

engine::Routine CoinMovement::StartMoving(float delay) {
  co_await engine::WaitSeconds{delay};
  _startMovement = true;
}

void CoinMovement::Update() {
  if (!_startMovement) return;
  engine::SceneObject& coin = Object();
  const glm::vec3 goal = target->Position();
  coin.SetPosition(MoveTowards(coin.Position(), goal, kSpeed * DeltaTime()));
  if (glm::distance(coin.Position(), goal) <= kArrivalDistance) {
    _startMovement = false;
    GetScene().Destroy(coin);
  }
}
