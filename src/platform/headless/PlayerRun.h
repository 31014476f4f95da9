#pragma once
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/Application.h"
#include "engine/LocalClock.h"
#include "platform/headless/Player.h"
#include "platform/headless/ProgressReport.h"
#include "platform/headless/SimOptions.h"

namespace platform::headless {

// A whole run of a player over --seconds of game time. Each of the
// player's sessions is a launch of the game (a new application, on the same
// store) with the clock set to the session's start, played at the fixed
// frame rate and closed through the quit path; in between the game is not
// running and the clock simply moves on, as for a phone in a pocket.
class PlayerRun {
 public:
  using Launch = std::function<std::unique_ptr<engine::Application>()>;
  // Called after every whole period of game time while the game is open,
  // with the application and the count of periods from the start; gives
  // false to stop the run (a broken invariant).
  using Check = std::function<bool(engine::Application& app, int period)>;

  PlayerRun(Player& player, const SimOptions& options, engine::ManualClock& clock, std::ostream& out)
      : _player(&player), _options(&options), _clock(&clock), _out(&out) {}

  // Rows at the run's start and at every whole game minute while the game is open.
  void SetReport(ProgressReport* report) { _report = report; }
  // Checks of their own periods, each run in the order added.
  void AddCheck(double periodSeconds, Check check) { _checks.push_back({periodSeconds, std::move(check)}); }

  // Exit status as Simulation::Run; 4 when the check stops the run.
  int Run(const Launch& launch);

 private:
  Player* _player;
  const SimOptions* _options;
  engine::ManualClock* _clock;
  std::ostream* _out;
  ProgressReport* _report = nullptr;
  struct PeriodicCheck {
    double periodSeconds;
    Check check;
  };
  std::vector<PeriodicCheck> _checks;
};

}  // namespace platform::headless
