#pragma once
#include <optional>
#include <vector>

#include "platform/headless/Script.h"
#include "platform/headless/Screen.h"

namespace platform::headless {

class PriceBook;

// A simulated player. It sees only what a script sees (the screen, see
// Screen) and plays only through the moves a script makes (taps, drags and
// pinches on named objects), so whatever it does goes through the game's
// real input path. A new policy is one class that implements Decide.
class Player {
 public:
  struct Decision {
    // None: nothing to do for now.
    std::optional<ScriptLine> move;
    // Game seconds from the end of the move's gesture (or from now) to the
    // next look at the screen.
    double lookAgainSeconds = 1.0;
  };

  // A stretch of time in which the game is open, in game seconds from the
  // start of the run.
  struct Session {
    double start = 0.0;
    double seconds = 0.0;
  };

  virtual ~Player() = default;

  virtual Decision Decide(const Screen& screen) = 0;
  // When the player has the game open over a run of `seconds`: all the
  // time, unless the policy closes it now and then. Between two sessions
  // the game is closed (the quit path runs) and the clock moves on.
  virtual std::vector<Session> Sessions(double seconds) const { return {{0.0, seconds}}; }
  // The prices the player has learnt, for the report; none keeps no book.
  virtual const PriceBook* Prices() const { return nullptr; }
};

}  // namespace platform::headless
