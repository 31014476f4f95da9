#pragma once
#include "platform/headless/GreedyPlayer.h"

namespace platform::headless {

// Drops in now and then: opens the game for kOpenSeconds every kEverySeconds
// of game time, day and night, plays as GreedyPlayer while it is open
// (collecting the welcome-back award first), and closes it again.
class CasualPlayer : public GreedyPlayer {
 public:
  static constexpr double kEverySeconds = 3 * 3600.0;
  static constexpr double kOpenSeconds = 5 * 60.0;

  std::vector<Session> Sessions(double seconds) const override;
};

}  // namespace platform::headless
