#include "game/ui/TimeAwayText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// From the whole hours and minutes the award counts: the two largest units,
// truncated, the second left out when it is nought.
TEST(TimeAwayTextTest, TheTwoLargestUnitsOfTheTimeAway) {
  struct Case {
    std::int32_t hours;
    std::int32_t minutes;
    const char* text;
  };
  for (const Case& c : {
           Case{0, 1, "1 min"},
           Case{0, 59, "59 min"},
           Case{1, 0, "1 h"},
           Case{3, 12, "3 h 12 min"},
           Case{23, 59, "23 h 59 min"},
           Case{24, 0, "1 d"},
           Case{24, 59, "1 d"},  // the minutes no longer show, nor round the hours up
           Case{53, 30, "2 d 5 h"},
           Case{72, 0, "3 d"},
           Case{2147483647, 59, "89478485 d 7 h"},
           // No award is paid for these, but the text still says something true.
           Case{0, 0, "< 1 min"},
           Case{-2, 0, "< 1 min"},
       }) {
    SCOPED_TRACE(std::to_string(c.hours) + " h " + std::to_string(c.minutes) + " min");
    EXPECT_EQ(TimeAwayText::Format(c.hours, c.minutes), c.text);
  }
}
