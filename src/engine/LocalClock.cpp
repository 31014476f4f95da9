/*
 * Turns UTC instants into local wall-clock time and moves the manual clock by whole ticks of 100
 * ns.
 */
#include "engine/LocalClock.h"

#include <cmath>

namespace engine {

DateTime LocalClock::ToLocal(std::int64_t utcTicks) const {
  const int offset = UtcOffsetMinutesAt(utcTicks);
  return DateTime(utcTicks + static_cast<std::int64_t>(offset) * 60 * DateTime::TicksPerSecond, DateTimeKind::Local,
                  offset);
}

void ManualClock::Advance(double seconds) {
  // Rounds to the nearest tick, so 0.5 seconds adds 5,000,000.
  const auto ticks = static_cast<std::int64_t>(std::llround(seconds * DateTime::TicksPerSecond));
  _now = DateTime(_now.Ticks() + ticks, DateTimeKind::Local, _offsetMinutes);
}

}  // namespace engine
