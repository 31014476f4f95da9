#pragma once
#include <cstdint>

#include "engine/Random.h"
#include "platform/headless/Player.h"

namespace platform::headless {

// A player with no plan, for soak runs: every one to four game seconds it
// taps a named object on the screen, drags one onto another, pans the
// office with one finger or pinches around an object, picked at random
// from its own seed, so that a run repeats exactly.
class MonkeyPlayer : public Player {
 public:
  explicit MonkeyPlayer(std::uint32_t seed) : _random(seed) {}

  Decision Decide(const Screen& screen) override;

 private:
  const Screen::Shown& AnyObject(const Screen& screen);
  engine::Random _random;
};

}  // namespace platform::headless
