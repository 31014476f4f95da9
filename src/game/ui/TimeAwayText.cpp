#include "game/ui/TimeAwayText.h"

#include "engine/NumberFormat.h"

namespace {

constexpr std::int32_t kHoursPerDay = 24;

std::string WithUnit(std::int32_t count, const char* unit) { return engine::FormatInt(count).append(" ").append(unit); }

// "3 h 12 min", or "3 h" when the second unit is nought.
std::string TwoUnits(std::int32_t large, const char* largeUnit, std::int32_t small, const char* smallUnit) {
  std::string text = WithUnit(large, largeUnit);
  if (small > 0) text.append(" ").append(WithUnit(small, smallUnit));
  return text;
}

}  // namespace

std::string TimeAwayText::Format(std::int32_t hours, std::int32_t minutes) {
  // No award is owed for less than a minute, nor for a clock set back.
  if (hours <= 0 && minutes <= 0) return "< 1 min";
  if (hours <= 0) return WithUnit(minutes, "min");
  if (hours < kHoursPerDay) return TwoUnits(hours, "h", minutes, "min");
  return TwoUnits(hours / kHoursPerDay, "d", hours % kHoursPerDay, "h");
}
