// The settings panel's "Reduce motion" switch in the real office: it is kept
// under its own preferences key, outside the save, and the office it is
// switched in starts over still (the coin counter jumps instead of counting
// down), with the panel open again on the switch.
#include <gtest/gtest.h>

#include <string>

#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

constexpr const char* kStartingOver = "deskwork: starting over with the new motion setting";

// A hire at `seconds`; the counter is looked at a tenth of a second later,
// when a moving counter is still on its way.
OfficeScript HireAndLook(OfficeScript script, const std::string& desk, double seconds) {
  return script.At(seconds, "tap " + desk).Look(seconds + 0.1);
}

}  // namespace

TEST(MotionScenarioTest, TheSwitchStartsTheOfficeOverStillAndANewStartKeepsIt) {
  const StoreFile store({.coins = 2000, .employees = {{}}});
  OfficeScript script;
  script.At(1.0, "tap SettingsButton").Look(1.2).At(1.3, "tap ReduceMotionToggle").Look(1.6);
  script.At(1.7, "tap SettingsCloseButton");
  const OfficeRun run = Play(store, HireAndLook(script, "Desk1", 2.0), {.seconds = 2.3});

  EXPECT_FALSE(run.At(1.2).Shows("ReduceMotionToggleOn"));  // the simulator's device asks for nothing
  EXPECT_EQ(run.Lines(kStartingOver), 1);
  const Look& switched = run.At(1.6);
  EXPECT_TRUE(switched.Shows("SettingsPanel"));
  EXPECT_TRUE(switched.Shows("ReduceMotionToggleOn"));
  EXPECT_EQ(switched.Coins(), 2000);  // the same office
  EXPECT_EQ(store.Read()["ReduceMotion"], "on");
  EXPECT_FALSE(store.Saved().contains("ReduceMotion"));
  EXPECT_EQ(run.At(2.1).Text("CoinCount"), "1900");

  // The next start is still as well; switching back moves again.
  OfficeScript back;
  back.At(1.0, "tap SettingsButton").Look(1.2).At(1.3, "tap ReduceMotionToggle").Look(1.6);
  back.At(1.7, "tap SettingsCloseButton");
  const OfficeRun again =
      Play(store, HireAndLook(back, "Desk2", 2.0), {.seconds = 2.3, .clock = "2024-05-01T09:30:03"});
  EXPECT_TRUE(again.At(1.2).Shows("ReduceMotionToggleOn"));
  EXPECT_FALSE(again.At(1.6).Shows("ReduceMotionToggleOn"));
  EXPECT_EQ(store.Read()["ReduceMotion"], "off");
  EXPECT_EQ(again.At(2.1).Text("CoinLabel"), "900");
  EXPECT_NE(again.At(2.1).Text("CoinCount"), "900");  // still counting down
}
