#pragma once
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "game/cues/HeldCoins.h"

class CoinMoveToUI;
class EmployeeInstance;

namespace officescene {

class CoinCountUp;
class LandingCoin;

// Brings one desk's payout coins all the way onto the coin counter: as each
// coin of the office vanishes near the counter, a coin on the screen takes
// over where it was seen, at the size it was seen, and lands on the icon.
// The coins the payout credited are held back from the number shown until
// their coins land. Lives on the screen canvas, so that it keeps count
// while the desk is out of sight.
class PayoutLanding : public engine::Component {
 public:
  EmployeeInstance* _slot = nullptr;
  // The desk's coins and, one for each, the coin that finishes its flight.
  std::vector<CoinMoveToUI*> _coins;
  std::vector<LandingCoin*> _onScreen;
  CoinCountUp* _counter = nullptr;
  // How wide a coin of the office is, in world units.
  float _coinDiameter = 0.0f;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void HandOver(std::size_t coin, const glm::vec3& at);
  int InTheAir() const;

  HeldCoins _held;
};

}  // namespace officescene
