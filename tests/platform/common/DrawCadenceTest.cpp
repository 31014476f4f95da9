#include "platform/common/DrawCadence.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Which of `frames` frames `period` seconds apart are drawn: "x" drawn, "." not.
std::string Drawn(double period, int frames, bool fullRate) {
  platform::DrawCadence cadence;
  std::string drawn;
  for (int frame = 0; frame < frames; ++frame) drawn += cadence.Due(frame * period, fullRate) ? 'x' : '.';
  return drawn;
}

}  // namespace

TEST(DrawCadenceTest, FullRateDrawsEveryFrameAndCalmAtMostThirtyASecond) {
  EXPECT_EQ(Drawn(1.0 / 60.0, 8, true), "xxxxxxxx");
  EXPECT_EQ(Drawn(1.0 / 60.0, 8, false), "x.x.x.x.");
  EXPECT_EQ(Drawn(1.0 / 90.0, 9, false), "x..x..x..");
  EXPECT_EQ(Drawn(1.0 / 120.0, 9, false), "x...x...x");
  // A screen slower than 30 Hz has every frame drawn.
  EXPECT_EQ(Drawn(1.0 / 20.0, 4, false), "xxxx");
}

TEST(DrawCadenceTest, FramesThatComeABitEarlyStillDrawEveryOther) {
  platform::DrawCadence cadence;
  // 60 Hz frames, each drawn one 2 ms early.
  std::string drawn;
  for (int frame = 0; frame < 8; ++frame)
    drawn += cadence.Due(frame / 60.0 - (frame % 2 ? 0.0 : 0.002), false) ? 'x' : '.';
  EXPECT_EQ(drawn, "x.x.x.x.");
}

TEST(DrawCadenceTest, LeavingFullRateWaitsForTheNextCalmFrame) {
  platform::DrawCadence cadence;
  EXPECT_TRUE(cadence.Due(0.0, true));
  EXPECT_TRUE(cadence.Due(1.0 / 60.0, true));
  EXPECT_FALSE(cadence.Due(2.0 / 60.0, false));
  EXPECT_TRUE(cadence.Due(3.0 / 60.0, false));
}
