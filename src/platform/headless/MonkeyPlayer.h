#pragma once
#include <cstdint>

#include "engine/Random.h"
#include "platform/headless/Player.h"

namespace platform::headless {

// A player with no plan, for soak runs: every one to four game seconds it
// taps a named object on the screen, drags one onto another, pans the
// office with one finger or pinches around an object, picked at random
// from its own seed, so that a run repeats exactly. Like a child with a
// phone it aims mostly at what looks touchable (buttons, cards, desks, buy
// points) and drags cards onto desks more often than not, so that the
// office earns, buys and moves on instead of standing still.
class MonkeyPlayer : public Player {
 public:
  // What it aims at: anything that takes touches, or only the cards or the desks.
  enum class Aim { Touchable, Card, Desk };

  explicit MonkeyPlayer(std::uint32_t seed) : _random(seed) {}

  Decision Decide(const Screen& screen) override;

 private:
  const Screen::Shown& AnyObject(const Screen& screen);
  // A touchable object if one is shown, else any.
  const Screen::Shown& Aimed(const Screen& screen, Aim aim);
  engine::Random _random;
};

}  // namespace platform::headless
