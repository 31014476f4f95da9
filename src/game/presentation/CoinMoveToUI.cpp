#include "game/presentation/CoinMoveToUI.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "game/presentation/MoveTowards.h"

void CoinMoveToUI::PlayCoin() {
  // Whatever the coin was doing, it starts from rest.
  engine::Rigidbody& body = *Object().GetComponent<engine::Rigidbody>();
  body.SetKinematic(false);
  body.SetVelocity(glm::vec3(0.0f));
  body.SetAngularVelocity(glm::vec3(0.0f));
  body.SetInertiaTensorRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  body.SetInertiaTensor(glm::vec3(0.0f));
  body.SetKinematic(false);

  _originPosition = Object().Position();
  Object().SetActive(true);
  MoveUp();
}

void CoinMoveToUI::MoveUp() {
  const float r1 = _random->Range(-0.9f, 0.9f);
  const float r2 = _random->Range(-0.9f, 0.9f);
  Object().GetComponent<engine::Rigidbody>()->AddForce({r1 * 13.0f, 156.0f, r2 * 13.0f}, engine::ForceMode::Impulse);
  // Two seconds of falling before the coin heads for the counter.
  Invoke("CanMove", 2.0f, [this] { CanMove(); });
}

void CoinMoveToUI::CanMove() { _canMove = true; }

void CoinMoveToUI::Update() {
  if (!_canMove) return;
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  if (!camera) return;  // nothing to fly towards without a camera

  // Near the coin counter at the top right, wherever the camera has moved.
  const glm::vec3 target = camera->ViewportToWorldPoint({0.8f, 0.95f, 10.0f});
  engine::SceneObject& coin = Object();
  coin.SetPosition(MoveTowards(coin.Position(), target, 35.0f * DeltaTime()));

  const glm::vec3 left = target - coin.Position();
  if (std::sqrt(left.x * left.x + left.y * left.y + left.z * left.z) < 1.0f) {
    OnArrived.Raise(coin.Position());
    coin.SetActive(false);
    _canMove = false;
    coin.SetPosition(_originPosition);
    Object().GetComponent<engine::Rigidbody>()->SetKinematic(false);
  }
}
