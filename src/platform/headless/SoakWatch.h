#pragma once
#include <chrono>
#include <ostream>

#include "engine/Application.h"
#include "platform/headless/InvariantCheck.h"

namespace platform::headless {

// The hourly lines of a long run: after each game hour the invariants are
// checked and one line says how they stand, with the speed of the last
// hour in game seconds per wall second and the memory the process holds.
//
//   invariants: start: rss 41.2 MB
//   invariants: hour 3: ok; coins 1250, tasks 412, office level 4, floor 0; 2150 game s per wall s, rss 43.0 MB
class SoakWatch {
 public:
  SoakWatch(InvariantCheck check, std::ostream& out);

  // Gives false when an invariant is broken; the line then names every one.
  bool AfterHour(engine::Application& app, int hour);

 private:
  InvariantCheck _check;
  std::ostream* _out;
  std::chrono::steady_clock::time_point _lastHour;
};

}  // namespace platform::headless
