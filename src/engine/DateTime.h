#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class LocalClock;

enum class DateTimeKind { Unspecified, Utc, Local };

// A length of time in ticks of 100 nanoseconds.
struct TimeSpan {
  std::int64_t ticks = 0;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  double TotalHours() const { return TotalSeconds() / 3600.0; }
  bool operator==(const TimeSpan&) const = default;
};

// A calendar date and time of day in ticks of 100 ns since 0001-01-01 00:00:00,
// with a kind: local (it then knows its offset from UTC), UTC or unspecified.
// The ticks are the wall-clock time of that kind.
class DateTime {
 public:
  static constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
  static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
  static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;  // 9999-12-31 23:59:59.9999999

  DateTime() = default;  // the minimum: 0001-01-01T00:00:00, unspecified
  DateTime(std::int64_t ticks, DateTimeKind kind, int offsetMinutes = 0);
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                           std::int64_t fractionTicks, DateTimeKind kind, int offsetMinutes = 0);

  std::int64_t Ticks() const { return _ticks; }
  DateTimeKind Kind() const { return _kind; }
  int OffsetMinutes() const { return _offsetMinutes; }  // meaningful for local times

  // The save-format text: 2024-05-01T09:30:15.5+02:00, 2024-05-01T07:30:15Z or
  // 0001-01-01T00:00:00 (up to seven fraction digits, trailing zeros dropped).
  std::string ToText() const;
  // Reads that text back. A time with an offset becomes the same instant in
  // the local time zone of `clock`; one ending in Z is UTC; one with neither
  // has no kind. Anything else gives nothing.
  static std::optional<DateTime> Parse(std::string_view text, const LocalClock& clock);

  // Differences count wall-clock ticks, whatever the kinds.
  TimeSpan operator-(const DateTime& other) const { return {_ticks - other._ticks}; }
  bool operator==(const DateTime& other) const = default;

 private:
  std::int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
  int _offsetMinutes = 0;
};

}  // namespace engine
