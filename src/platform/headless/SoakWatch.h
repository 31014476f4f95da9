#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <ostream>

#include "engine/Application.h"
#include "platform/headless/InvariantCheck.h"

namespace platform::headless {

// The hourly lines of a long run: after each game hour the invariants are
// checked and one line says how they stand, with the speed of the last
// hour in game seconds per wall second and the memory the process holds.
// Every game second it also asks whether the office is stuck (nothing can
// earn again): standing stuck for longer than LongestStuckSeconds at a
// stretch while the game is open breaks an invariant at once.
//
//   invariants: start: rss 41.2 MB
//   invariants: hour 3: ok; coins 1250, tasks 412, office level 4, floor 0; longest stuck 10 s; 2150 game s per wall s, rss 43.0 MB
//   invariants: game second 5012: BROKEN: the office has stood stuck for 21 s, longer than 20 s
class SoakWatch {
 public:
  using StuckProbe = std::function<bool(engine::Application& app)>;
  static constexpr int LongestStuckSeconds = 20;

  SoakWatch(InvariantCheck check, StuckProbe stuck, std::ostream& out);

  // Gives false when an invariant is broken; the line then names every one.
  bool AfterHour(engine::Application& app, int hour);
  // Gives false, with its line, when the office has stood stuck too long.
  bool AfterSecond(engine::Application& app, int second);

 private:
  InvariantCheck _check;
  StuckProbe _stuck;
  std::ostream* _out;
  std::chrono::steady_clock::time_point _lastHour;
  // The second last asked about; a gap means the game was closed in between.
  int _lastSecond = -1;
  // Since when the office stands stuck, while it does.
  std::optional<int> _stuckSince;
  int _longestStuck = 0;
};

}  // namespace platform::headless
