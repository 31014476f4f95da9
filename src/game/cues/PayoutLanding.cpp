#include "game/cues/PayoutLanding.h"

#include <glm/geometric.hpp>

#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "game/cues/LandingCoin.h"
#include "game/employees/EmployeeInstance.h"
#include "game/presentation/CoinMoveToUI.h"

namespace officescene {

void PayoutLanding::Start() {
  _slot->OnPayout.Subscribe([this](std::int32_t coins) {
    _held.Hold(*_counter, coins);
    SetLateUpdating(true);
  });
  for (std::size_t coin = 0; coin < _coins.size(); ++coin) {
    _coins[coin]->OnArrived.Subscribe([this, coin](const glm::vec3& at) { HandOver(coin, at); });
    _onScreen[coin]->OnLanded.Subscribe([this] { _held.Land(*_counter, InTheAir() + 1); });
  }
  SetLateUpdating(false);
}

// While coins are held: should they all be gone with some held still (their
// desk was hidden on the way, say), the rest of the payout shows at once.
void PayoutLanding::LateUpdate() {
  if (_held.Holding() && InTheAir() == 0) _held.Land(*_counter, 1);
  if (!_held.Holding()) SetLateUpdating(false);
}

void PayoutLanding::HandOver(std::size_t coin, const glm::vec3& at) {
  LandingCoin& landing = *_onScreen[coin];
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  // The coin flew towards the camera to vanish, so one is there; without
  // it LateUpdate gives this coin's share with the last of the payout.
  if (!camera) return;
  const glm::vec3 seen = camera->WorldToScreenPoint(at);
  const glm::vec3 edge = camera->WorldToScreenPoint(at + camera->Object().Right() * _coinDiameter);
  landing.Launch({seen.x, seen.y}, glm::distance(glm::vec2(seen), glm::vec2(edge)));
}

int PayoutLanding::InTheAir() const {
  int inTheAir = 0;
  for (std::size_t coin = 0; coin < _coins.size(); ++coin)
    inTheAir += (_coins[coin]->Object().ActiveInHierarchy() ? 1 : 0) + (_onScreen[coin]->Flying() ? 1 : 0);
  return inTheAir;
}

}  // namespace officescene
