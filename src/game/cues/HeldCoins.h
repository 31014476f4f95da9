#pragma once
#include <cstdint>

#include "game/cues/CoinCountUp.h"

namespace officescene {

// Coins of one source (a desk's payout, the welcome-back award) that are
// credited but still on their way to the counter, given to it a share at a
// time as their coins land: the last coin brings what is left, so the
// counter reaches the balance exactly with it and never passes it.
class HeldCoins {
 public:
  void Hold(CoinCountUp& counter, std::int64_t coins) {
    _coins += coins;
    counter.Hold(coins);
  }
  // A coin has landed; `inTheAir` coins of this source were still on their
  // way, this one included.
  void Land(CoinCountUp& counter, int inTheAir) {
    const std::int64_t share = inTheAir > 1 ? _coins / inTheAir : _coins;
    _coins -= share;
    counter.Land(share);
  }
  bool Holding() const { return _coins > 0; }

 private:
  std::int64_t _coins = 0;
};

}  // namespace officescene
