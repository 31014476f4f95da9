#pragma once
#include <string>

namespace engine {

// Where the game tells a screen reader what the screen has just shown (a
// payout, a refusal, a card's text): a browser speaks it through a polite
// live region; other platforms log it or keep it.
class Announcer {
 public:
  virtual ~Announcer() = default;
  virtual void Announce(const std::string& text) = 0;
};

}  // namespace engine
