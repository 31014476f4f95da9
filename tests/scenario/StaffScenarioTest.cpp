// Hiring at an empty desk, and the office's progress across a quit and a new
// start, in the real office scene played through touches.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

struct HireCase {
  const char* name;
  int desk;
  int price;
  int coins;
  int floor;  // the top floor opens every desk
};

void PrintTo(const HireCase& c, std::ostream* out) { *out << c.name; }

class HireTest : public testing::TestWithParam<HireCase> {};

}  // namespace

TEST_P(HireTest, ATapOnAnEmptyDeskHiresForThePriceOrChangesNothing) {
  const HireCase& c = GetParam();
  const std::string desk = "Desk" + std::to_string(c.desk);
  const OfficeRun run = Play(StoreFile({.coins = c.coins, .officeFloor = c.floor, .employees = {{}}}),
                             OfficeScript().Look(1.0).At(1.0, "tap " + desk).Look(1.5), {.seconds = 1.5});
  const Look& before = run.At(1.0);
  const Look& after = run.At(1.5);
  const bool affordable = c.coins >= c.price;
  EXPECT_EQ(before.Text(desk + "HirePrice"), std::to_string(c.price));
  EXPECT_EQ(before.Shows(desk + "Lock"), !affordable);

  if (affordable) {
    EXPECT_EQ(after.Coins(), c.coins - c.price);
    EXPECT_EQ(after.Text("CoinLabel"), std::to_string(c.coins - c.price));
    EXPECT_EQ(after.Employee(c.desk)["_isHired"], true);
    EXPECT_TRUE(after.Shows(desk + "Workstation"));
    EXPECT_TRUE(after.Shows(desk + "Character"));
    EXPECT_FALSE(after.Shows(desk + "EmptyDesk"));
  } else {
    // The refusal's error sound is all that happens.
    EXPECT_EQ(after.Coins(), c.coins);
    EXPECT_EQ(after.Text("CoinLabel"), std::to_string(c.coins));
    EXPECT_EQ(after.Employee(c.desk)["_isHired"], false);
    EXPECT_TRUE(after.Shows(desk + "EmptyDesk"));
    EXPECT_TRUE(after.Shows(desk + "Lock"));
    EXPECT_FALSE(after.Shows(desk + "Workstation"));
  }
}

INSTANTIATE_TEST_SUITE_P(StaffScenarioTest, HireTest,
                         testing::Values(HireCase{"Desk1ExactPrice", 1, 100, 100, 0},
                                         HireCase{"Desk1OneCoinShort", 1, 100, 99, 0},
                                         HireCase{"Desk8ExactPrice", 8, 100000, 100000, 2},
                                         HireCase{"Desk8OneCoinShort", 8, 100000, 99999, 2}),
                         [](const testing::TestParamInfo<HireCase>& info) { return std::string(info.param.name); });

// A first run hires, upgrades, finishes a task and lets morale fall, then
// quits; a second run on the same store starts at the moment of quitting.
TEST(StaffScenarioTest, QuittingAndStartingAgainRestoresCoinsLevelsMoraleAndTasksDone) {
  const StoreFile store({.coins = 1000, .tasksDone = 12, .employees = {{.tasksDone = 12}}});
  OfficeScript first;
  first.At(0.6, "drag TaskCard0 Desk0").At(1.0, "tap Desk1").At(2.0, "tap Desk0").At(2.5, "tap InfoUpgradeButton");
  first.At(3.0, "tap InfoCloseButton").Look(40.0).At(40.0, "quit");
  const OfficeRun played = Play(store, first, {.seconds = 41.0});
  EXPECT_EQ(played.Lines("quit"), 1);

  // Before the employees come back at 0.5 s, and after, before their morale
  // takes its first step at 1.5 s.
  const OfficeRun again =
      Play(store, OfficeScript().Look(0.2).Look(1.0), {.seconds = 1.0, .clock = "2024-05-01T09:30:40"});

  const Look& quit = played.At(40.0);
  // What the first run got up to, so that the comparison below means something.
  ASSERT_EQ(quit.profile["_totalTaskDone"], 13);
  ASSERT_EQ(quit.Employee(0)["_level"], 1);
  ASSERT_EQ(quit.Employee(1)["_isHired"], true);
  ASSERT_GT(quit.Employee(0)["_moralLevel"], 0);
  for (const double time : {0.2, 1.0}) {
    const Look& restored = again.At(time);
    EXPECT_EQ(restored.Coins(), quit.Coins()) << time;
    EXPECT_EQ(restored.profile["_totalTaskDone"], quit.profile["_totalTaskDone"]) << time;
    for (int desk = 0; desk < 9; ++desk)
      for (const char* key : {"_level", "_moralLevel", "_taskDoneForDance", "_totalTaskDone", "_isHired"})
        EXPECT_EQ(restored.Employee(desk)[key], quit.Employee(desk)[key]) << time << " s, Desk" << desk << " " << key;
  }
  const Look& shown = again.At(1.0);
  EXPECT_EQ(shown.Text("CoinLabel"), std::to_string(quit.Coins()));
  EXPECT_EQ(shown.Text("TasksDoneLabel"), "13");
  EXPECT_EQ(shown.Text("Desk0Level"), "LVL 2");
  EXPECT_EQ(shown.Text("Desk0Power"), quit.Text("Desk0Power"));
  EXPECT_TRUE(shown.Shows("Desk1Workstation"));
  EXPECT_TRUE(shown.Shows("Desk2EmptyDesk"));
}
