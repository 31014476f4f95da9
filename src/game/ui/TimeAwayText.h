#pragma once
#include <cstdint>
#include <string>

// How long the player was away, as the welcome-back panel writes it beside
// the award: from the whole hours and minutes that the award counts, the two
// largest units, the smaller one left out when it is nought and nothing
// rounded up ("12 min", "3 h", "3 h 12 min", "2 d 5 h").
class TimeAwayText {
 public:
  static std::string Format(std::int32_t hours, std::int32_t minutes);
};
