#include "platform/web/BrowserClock.h"

#include <cmath>

#include <emscripten/emscripten.h>

namespace {

// Ticks from 0001-01-01 to 1970-01-01, and per millisecond.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
constexpr std::int64_t kTicksPerMillisecond = engine::DateTime::TicksPerSecond / 1000;

// clang-format off
EM_JS(double, deskwork_now_ms, (), { return Date.now(); });
// clang-format on

// Date gives minutes to add to local time for UTC; the clock wants the reverse.
// clang-format off
EM_JS(int, deskwork_utc_offset_minutes, (double utcMs), { return -new Date(utcMs).getTimezoneOffset(); });
// clang-format on

}  // namespace

namespace platform {

int BrowserClock::UtcOffsetMinutesAt(std::int64_t utcTicks) const {
  return deskwork_utc_offset_minutes(static_cast<double>((utcTicks - kUnixEpochTicks) / kTicksPerMillisecond));
}

engine::DateTime BrowserClock::Now() const {
  const auto sinceEpochMs = static_cast<std::int64_t>(std::floor(deskwork_now_ms()));
  return ToLocal(kUnixEpochTicks + sinceEpochMs * kTicksPerMillisecond);
}

}  // namespace platform
