#pragma once
#include <vector>

#include "engine/Component.h"

class CoinMoveToUI;

// The payout burst of one desk slot: a pool of coins that pop up from the
// desk, fall, fly towards the coin counter and vanish, reused by every payout.
class CoinEffectManager : public engine::Component {
 public:
  // Plays every coin, in order.
  void PlayEffect();

  // Scene data: the slot's coins.
  std::vector<CoinMoveToUI*> _coins;
};
