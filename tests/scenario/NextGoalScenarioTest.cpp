// The next-goal chip over the real office: which purchase it shows across
// office states (the cheapest of each kind, ties, nothing left), its glow
// when the coins cover the price, and what a tap on it does: the camera
// glides to the thing, which beats, and a level opens the employee's panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

std::vector<int> Flags(int first, int end) {
  std::vector<int> flags(static_cast<std::size_t>(end - first));
  std::iota(flags.begin(), flags.end(), first);
  return flags;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<StoredEmployee> AtLevels(const std::vector<int>& levels) {
  std::vector<StoredEmployee> staff;
  // A level below 0 stands for an empty desk.
  for (const int level : levels) staff.push_back({.level = std::max(level, 0), .hired = level >= 0});
  return staff;
}

StoredProfile Office(int floor, std::vector<int> bought, const std::vector<int>& levels, int coins = 0) {
  const int level = static_cast<int>(bought.size());
  return {.coins = coins,
          .officeLevel = level,
          .officeFloor = floor,
          .employees = AtLevels(levels),
          .officeUpgradesBought = std::move(bought)};
}

struct GoalCase {
  const char* name;
  StoredProfile profile;
  // What the chip says and costs; an empty caption: no chip at all.
  std::string caption;
  int price = 0;
  // The thing the tap brings to the middle of the screen.
  std::string thing;
};

void PrintTo(const GoalCase& c, std::ostream* out) { *out << c.name; }

class GoalTest : public testing::TestWithParam<GoalCase> {};

constexpr int kWidth = 1080;

}  // namespace

// The chip shows the cheapest purchase; a tap glides the camera until the
// thing stands in the middle of the screen, without spending a coin.
TEST_P(GoalTest, TheChipShowsTheCheapestPurchaseAndATapBringsItToTheMiddle) {
  const GoalCase& c = GetParam();
  OfficeScript script;
  script.Look(1.0);
  if (!c.caption.empty()) script.At(1.0, "tap NextGoal").Look(2.5);
  const OfficeRun run = Play(StoreFile(c.profile), script, {.seconds = 2.5});

  const Look& before = run.At(1.0);
  if (c.caption.empty()) {
    EXPECT_FALSE(before.Shows("NextGoal"));
    return;
  }
  ASSERT_TRUE(before.Shows("NextGoal"));
  EXPECT_EQ(before.Text("NextGoalCaption"), c.caption);
  EXPECT_EQ(before.Text("NextGoalPrice"), std::to_string(c.price));

  const Look& after = run.At(2.5);
  ASSERT_TRUE(after.Shows(c.thing));
  // As near the middle as a view the room fills allows: it stops the view a
  // little short for a desk at the side of the room.
  EXPECT_LE(std::abs(after.ui.at(c.thing).x - kWidth / 2), kWidth / 25) << c.thing << " is not in the middle";
  EXPECT_EQ(after.Coins(), c.profile.coins);
  EXPECT_EQ(after.profile["_officeLevel"], c.profile.officeLevel);
}

INSTANTIATE_TEST_SUITE_P(
    NextGoalScenarioTest, GoalTest,
    testing::Values(
        // A new office: the first plant (50) before the second desk (100) and a level (200).
        GoalCase{"FirstPlant", Office(0, {}, {0}), "Furnish", 50, "BuyItem0"},
        GoalCase{"SecondDesk", Office(0, Flags(0, 3), {0}), "Hire", 100, "Desk1"},
        // Desk0 and Desk1 both at level 1 (200 each) before the sofa (300): the first desk.
        GoalCase{"LevelOnATie", Office(0, Flags(0, 3), {0, 0, 2}), "Level up", 200, "Desk0"},
        // A level and two furniture spots all at 1500: the level comes first ...
        GoalCase{"LevelBeforeFurniture", Office(0, Flags(0, 5) + Flags(6, 7), {2, 3, 3}), "Level up", 1500, "Desk0"},
        // ... and of two spots at the same price, the first.
        GoalCase{"FirstOfTwoSpots", Office(0, Flags(0, 5) + Flags(6, 7), {3, 3, 3}), "Furnish", 1500, "BuyItem1"},
        GoalCase{"Lift", Office(0, Flags(0, 9), {7, 7, 7}), "Lift", 10000, "BuyFloor0"},
        // A desk of the upper floor, once it is open.
        GoalCase{"UpperFloorDesk", Office(1, Flags(0, 19), {7, 7, 7, -1, 7, 7}), "Hire", 5000, "Desk3"},
        // Employees at the top level sell nothing: the one below it does.
        GoalCase{"LastLevel", Office(2, Flags(0, 28), {8, 8, 8, 8, 7, 8, 8, 8, 8}), "Level up", 25000, "Desk4"},
        GoalCase{"NothingLeft", Office(2, Flags(0, 28), {8, 8, 8, 8, 8, 8, 8, 8, 8}), "", 0, ""}),
    [](const testing::TestParamInfo<GoalCase>& info) { return std::string(info.param.name); });

// The prices are the rules' own: a balance that makes the second desk or the
// first level cheaper than the plant puts it on the chip.
TEST(NextGoalScenarioTest, TheChipShowsThePricesOfTheBalanceInPlay) {
  struct BalanceCase {
    const char* balance;
    std::string caption;
    int price;
  };
  for (const BalanceCase& c :
       {BalanceCase{R"({"EmployeeDataSO": {"HiringCost": [0, 30, 400, 2000, 6000, 15000, 30000, 60000, 90000]}})",
                    "Hire", 30},
        BalanceCase{R"({"EmployeeDataSO": {"UpgradeCost": [20, 500, 1500, 3000, 5000, 8000, 13000, 25000, 40000]}})",
                    "Level up", 20}}) {
    SCOPED_TRACE(c.balance);
    RunOptions options{.seconds = 1.0};
    options.balance = c.balance;
    const OfficeRun run = Play(StoreFile(Office(0, {}, {0})), OfficeScript().Look(1.0), options);
    EXPECT_EQ(run.At(1.0).Text("NextGoalCaption"), c.caption);
    EXPECT_EQ(run.At(1.0).Text("NextGoalPrice"), std::to_string(c.price));
  }
}

TEST(NextGoalScenarioTest, TheChipGlowsExactlyWhenTheCoinsCoverThePrice) {
  for (const int coins : {0, 49, 50, 51}) {
    SCOPED_TRACE(std::to_string(coins) + " coins");
    const OfficeRun run = Play(StoreFile(Office(0, {}, {0}, coins)), OfficeScript().Look(1.0), {.seconds = 1.0});
    const Look& look = run.At(1.0);
    EXPECT_EQ(look.Text("NextGoalPrice"), "50");
    EXPECT_EQ(look.Shows("NextGoalGlow"), coins >= 50);
  }
}

// The purchase that the chip shows goes on being the cheapest as coins are
// spent: buying the plant shows the next purchase at once.
TEST(NextGoalScenarioTest, APurchaseMovesTheChipOnToTheNextCheapest) {
  OfficeScript script;
  script.Look(1.0).At(1.0, "tap BuyItem0").Look(1.5);
  const OfficeRun run = Play(StoreFile(Office(0, {}, {0}, 60)), script, {.seconds = 1.5});
  EXPECT_EQ(run.At(1.0).Text("NextGoalPrice"), "50");
  const Look& after = run.At(1.5);
  EXPECT_EQ(after.Coins(), 10);
  EXPECT_EQ(after.Text("NextGoalCaption"), "Hire");
  EXPECT_EQ(after.Text("NextGoalPrice"), "100");
  EXPECT_FALSE(after.Shows("NextGoalGlow"));
}

// A level is bought in the employee's panel: the tap opens it on that
// employee, with the price the chip showed, as a tap on the employee would.
TEST(NextGoalScenarioTest, ATapOnALevelOpensThatEmployeesPanel) {
  OfficeScript script;
  script.At(1.0, "tap NextGoal").Look(1.2);
  const OfficeRun run = Play(StoreFile(Office(0, Flags(0, 9), {3, 1, 4}, 10)), script, {.seconds = 1.2});
  const Look& look = run.At(1.2);
  ASSERT_TRUE(look.Shows("InfoPanel"));
  EXPECT_EQ(look.Text("InfoLevelLabel"), "LVL 2");
  EXPECT_EQ(look.Text("InfoToLevelLabel"), "To Lvl 3");
  EXPECT_EQ(look.Text("InfoUpgradeCostLabel"), "500");
  EXPECT_EQ(look.Coins(), 10);
}

// The thing's offer beats when the camera gets there, and a finger that pans
// during the glide keeps the camera where the finger takes it.
TEST(NextGoalScenarioTest, TheThingBeatsOnArrivalAndAPanTakesTheCameraBack) {
  OfficeScript script;
  script.At(1.0, "tap NextGoal").LookWithLayout(1.85).LookWithLayout(2.6);
  const OfficeRun run = Play(StoreFile(Office(0, Flags(0, 3), {0})), script, {.seconds = 2.6});
  // Seen from where the glide ends, before and after the beat.
  const int rest = run.At(2.6).layout.at("Desk1HireOffer").w;
  EXPECT_GT(run.At(1.85).layout.at("Desk1HireOffer").w, rest + rest / 10) << "no beat";

  OfficeScript panned;
  panned.At(1.0, "tap NextGoal").At(1.2, "drag-at 300 900 800 900").Look(1.5).Look(2.5);
  const OfficeRun pan = Play(StoreFile(Office(0, Flags(0, 3), {0})), panned, {.seconds = 2.5});
  EXPECT_EQ(pan.At(2.5).camera, pan.At(1.5).camera) << "the glide went on after the pan";
}

TEST(NextGoalScenarioTest, TheTutorialShowsNoChip) {
  const OfficeRun run = Play(StoreFile::FirstLaunch(), OfficeScript().Look(1.0), {.seconds = 1.0});
  ASSERT_TRUE(run.At(1.0).Shows("TutorialWelcomePanel"));
  EXPECT_FALSE(run.At(1.0).Shows("NextGoal"));
}
