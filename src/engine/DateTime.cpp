#include "engine/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/LocalClock.h"

namespace engine {
namespace {

// Days from 1970-01-01 to a civil date, and back (proleptic Gregorian calendar).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. Subtracting 399 makes the division round down for
  // negative years.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year: 1 April gives (153 * 1 + 2) / 5 + 1 - 1 = 31. The -3 wraps as
  // unsigned, yet the sum is still m - 3.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, era 4 and doe 135080 give 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

constexpr Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365. On the era's last day, 146096 - 100 + 4 - 1 =
  // 145999 gives year 399; without the final term it would be 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March as 0: doy 306 gives mp 10 and d 1, which is 1 January.
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // Adds back the year that January and February lost to the March-based count.
  return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

constexpr std::int64_t DaysBeforeEpoch = -DaysFromCivil(1, 1, 1);  // 0001-01-01 to 1970-01-01

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / DateTime::TicksPerDay - DaysBeforeEpoch); }

// Reads exactly `count` decimal digits at `pos`.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, int& value) {
  // pos moves only when all the digits were read, but value may already have changed on failure.
  if (pos + count > text.size()) return false;
  value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

std::int64_t Clamp(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks); }

}  // namespace

// An offset is kept only for local times; for the other kinds it is dropped to 0.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind, int offsetMinutes)
    : _ticks(Clamp(ticks)), _kind(kind), _offsetMinutes(kind == DateTimeKind::Local ? offsetMinutes : 0) {}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t fractionTicks, DateTimeKind kind, int offsetMinutes) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fractionTicks < 0 ||
      fractionTicks >= TicksPerSecond)
    return std::nullopt;
  const std::int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysBeforeEpoch;
  const std::int64_t ticks =
      days * TicksPerDay + (hour * 3600LL + minute * 60LL + second) * TicksPerSecond + fractionTicks;
  return DateTime(ticks, kind, offsetMinutes);
}

std::string DateTime::ToText() const {
  const Civil civil = CivilOf(_ticks);
  const std::int64_t inDay = _ticks % TicksPerDay;
  const std::int64_t seconds = inDay / TicksPerSecond;
  const std::int64_t fraction = inDay % TicksPerSecond;
  char buffer[64];
  int length = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(civil.year),
                             civil.month, civil.day, static_cast<int>(seconds / 3600),
                             static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  std::string text(buffer, static_cast<std::size_t>(length));
  if (fraction != 0) {
    std::snprintf(buffer, sizeof buffer, "%07lld", static_cast<long long>(fraction));
    std::string digits(buffer);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    text += '.';
    text += digits;
  }
  if (_kind == DateTimeKind::Utc) {
    text += 'Z';
  } else if (_kind == DateTimeKind::Local) {
    const int magnitude = std::abs(_offsetMinutes);
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", _offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    text += buffer;
  }
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, const LocalClock& clock) {
  std::size_t pos = 0;
  int year, month, day, hour, minute, second;
  if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
      !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
      !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
      !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
    return std::nullopt;
  std::int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    // Each digit is worth a tenth of the one before, so .25 adds two tenths and five hundredths of
    // a second. An eighth digit is refused, not rounded.
    std::int64_t scale = TicksPerSecond;
    std::size_t digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      if (++digits > 7) return std::nullopt;
      scale /= 10;
      fraction += (text[pos] - '0') * scale;
      ++pos;
    }
    if (digits == 0) return std::nullopt;
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  int offsetMinutes = 0;
  if (pos < text.size() && text[pos] == 'Z') {
    ++pos;
    kind = DateTimeKind::Utc;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    const int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    int offsetHours, offsetRest;
    if (!ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, offsetRest) ||
        offsetHours > 14 || offsetRest > 59)
      return std::nullopt;
    kind = DateTimeKind::Local;
    offsetMinutes = sign * (offsetHours * 60 + offsetRest);
  }
  // Anything left over, such as a letter after the Z, makes the whole text invalid.
  if (pos != text.size()) return std::nullopt;
  std::optional<DateTime> parsed = FromParts(year, month, day, hour, minute, second, fraction, kind, offsetMinutes);
  // UTC and unmarked times are returned as written, without using the clock.
  if (!parsed || kind != DateTimeKind::Local) return parsed;
  // The same instant, expressed in this device's local time zone.
  const std::int64_t utcTicks = parsed->Ticks() - static_cast<std::int64_t>(offsetMinutes) * 60 * TicksPerSecond;
  // 09:30+02:00 reaches the clock as 07:30 UTC. The clamp matters at the edges:
  // 0001-01-01T00:00:00+02:00 would fall below zero ticks.
  return clock.ToLocal(Clamp(utcTicks));
}

}  // namespace engine
