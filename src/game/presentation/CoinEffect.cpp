#include "game/presentation/CoinEffect.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/presentation/CoinMovement.h"

namespace {

// Each coin leaves a fiftieth of a second after the one before.
constexpr float kCoinInterval = 50.0f;

}  // namespace

void CoinEffect::InitEffect(engine::SceneObject* newTarget) {
  target = newTarget;
  _present.clear();
  for (engine::SceneObject* coin : coins) {
    _present.push_back(coin->GetComponent<CoinMovement>()->Alive());
    const glm::vec2 c = _random->InsideUnitCircle();
    const int s = _random->Range(0, 2);
    const glm::vec2 impulse =
        s == 1 ? glm::vec2(c.x + addVector.x, c.y + addVector.y) : glm::vec2(c.x - addVector.x, c.y + addVector.y);
    coin->GetComponent<engine::Rigidbody2D>()->AddForce(impulse, engine::ForceMode2D::Impulse);
    // One call per coin; the first one sends them all.
    Invoke("StartMoving", _random->Range(movingDelay.x, movingDelay.y), [this] { StartMoving(); });
  }
}

void CoinEffect::StartMoving() {
  for (std::size_t i = 0; i < coins.size(); ++i) {
    engine::SceneObject* coin = coins[i];
    // Arrived coins have destroyed themselves.
    if (i >= _present.size() || _present[i].expired() || coin->IsDestroyed()) continue;
    auto& body = *coin->GetComponent<engine::Rigidbody2D>();
    // Physics must let go here, or it would compete with the positions CoinMovement sets.
    body.SetKinematic(true);
    body.SetVelocity(glm::vec2(0.0f));
    body.SetAngularVelocity(0.0f);
    CoinMovement& movement = *coin->GetComponent<CoinMovement>();
    movement.target = target;
    // Coin 0 leaves at once, coin 10 after 0.2 seconds.
    movement.StartMovement(static_cast<float>(i) / kCoinInterval);
  }
  isMoving = true;
}

void CoinEffect::Update() {
  if (!isMoving) return;
  const bool allArrived = std::all_of(_present.begin(), _present.end(),
                                      [](const std::weak_ptr<const bool>& coin) { return coin.expired(); });
  if (allArrived) GetScene().Destroy(Object());
}
