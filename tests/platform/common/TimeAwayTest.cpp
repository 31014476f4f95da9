#include "platform/common/TimeAway.h"

#include <gtest/gtest.h>

namespace {

engine::DateTime NineThirty() {
  return *engine::DateTime::FromParts(2024, 5, 1, 9, 30, 0, 0, engine::DateTimeKind::Local);
}

struct Absence {
  double seconds;  // from leaving to coming back; negative: the clock was set back
  bool long_;
};

}  // namespace

TEST(TimeAwayTest, OnlyAnAbsenceOfAMinuteOrMoreIsLong) {
  for (const Absence absence : {Absence{0.0, false}, Absence{59.999, false}, Absence{60.0, true},
                                Absence{3.0 * 3600.0, true}, Absence{-3600.0, false}}) {
    engine::ManualClock clock(NineThirty());
    platform::TimeAway away(clock);
    away.Left();
    clock.Advance(absence.seconds);
    EXPECT_EQ(away.CameBackAfterLongAbsence(), absence.long_) << absence.seconds << " s away";
  }
}

TEST(TimeAwayTest, TheAbsenceCountsFromTheFirstLeavingAndEndsWithTheReturn) {
  engine::ManualClock clock(NineThirty());
  platform::TimeAway away(clock);
  EXPECT_FALSE(away.CameBackAfterLongAbsence()) << "a return without a leaving";
  away.Left();
  clock.Advance(50.0);
  away.Left();  // the page hides, then goes away: still the same absence
  clock.Advance(20.0);
  EXPECT_TRUE(away.CameBackAfterLongAbsence());
  clock.Advance(120.0);
  EXPECT_FALSE(away.CameBackAfterLongAbsence()) << "the same return counted twice";
}
