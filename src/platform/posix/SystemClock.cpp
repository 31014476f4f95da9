/*
 * Reads the system clock as UTC ticks of 100 nanoseconds counted from year 1, and looks up the
 * local zone's offset for a given instant.
 */
#include "platform/posix/SystemClock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

}  // namespace

int SystemClock::UtcOffsetMinutesAt(std::int64_t utcTicks) const {
  const std::time_t seconds = static_cast<std::time_t>((utcTicks - UnixEpochTicks) / engine::DateTime::TicksPerSecond);
  std::tm local{};
  // An instant that can't be converted is treated as UTC.
  if (!::localtime_r(&seconds, &local)) return 0;
  // tm_gmtoff is in seconds east of UTC, daylight saving included: 7200 gives 120.
  return static_cast<int>(local.tm_gmtoff / 60);
}

engine::DateTime SystemClock::Now() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const std::int64_t utcTicks =
      UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
  return ToLocal(utcTicks);
}

}  // namespace platform
