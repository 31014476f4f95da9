#pragma once
#include <optional>

#include "engine/DateTime.h"
#include "engine/LocalClock.h"

namespace platform {

// How long the app was out of sight, by the local clock that the welcome-back
// award counts with. A platform whose game stops while out of sight (a
// browser's hidden page, a phone's app in the background) lets the game run
// its quit path as it leaves and, when it comes back after a long absence,
// starts the game over as a launch, so that the time away is paid; after a
// short one it plays on.
class TimeAway {
 public:
  // Shorter than this, a look at another app or tab is no time away.
  static constexpr double kLongAbsenceSeconds = 60.0;

  explicit TimeAway(const engine::LocalClock& clock) : _clock(&clock) {}

  // The app goes out of sight; a second call keeps the first moment.
  void Left();
  // The app is in sight again: true when it left at least kLongAbsenceSeconds
  // before (a clock set back counts no time). Forgets the leaving.
  bool CameBackAfterLongAbsence();

 private:
  const engine::LocalClock* _clock;
  std::optional<engine::DateTime> _left;
};

}  // namespace platform
