#include "platform/headless/CasualPlayer.h"

#include <algorithm>

namespace platform::headless {

std::vector<Player::Session> CasualPlayer::Sessions(double seconds) const {
  std::vector<Session> sessions;
  for (double start = 0.0; start < seconds; start += kEverySeconds)
    sessions.push_back({start, std::min(kOpenSeconds, seconds - start)});
  return sessions;
}

}  // namespace platform::headless
