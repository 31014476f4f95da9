// Morale in the real office, played through touches: its fall at the
// thresholds, the freeze at Angry, the three ways of paying it back, and the
// dance after every tenth task.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

struct ThresholdCase {
  const char* name;
  int officeLevel;
  // When Alright, Normal, Tired and Angry come after the pay-all at 2 s.
  std::vector<double> steps;
};

void PrintTo(const ThresholdCase& c, std::ostream* out) { *out << c.name; }

class MoraleThresholdTest : public testing::TestWithParam<ThresholdCase> {};

const std::vector<std::string> kPower = {"100%", "80%", "60%", "40%", "0%"};

}  // namespace

// Pay-all at 2 s sets the clock to 0 just before its tick at 2.5 s; from
// then on it counts a second at each tick.
TEST_P(MoraleThresholdTest, MoraleFallsAStateAtEachThresholdAfterAPayAll) {
  const ThresholdCase& c = GetParam();
  const StoredProfile profile{.coins = 100, .officeLevel = c.officeLevel, .employees = {{}}};
  OfficeScript script;
  script.Look(1.9).At(2.0, "tap PayAllButton").Look(2.1);
  for (const double step : c.steps) {
    const int frame = FrameAt(step);
    script.Look(FrameTime(frame - 2)).Look(FrameTime(frame + 3));
  }
  const OfficeRun run = Play(StoreFile(profile), script, {.seconds = c.steps.back() + 0.5});

  // The stored Motivated employee was Alright 1 s after coming back, and the pay-all cost its pay.
  EXPECT_EQ(run.At(1.9).Employee(0)["_moralLevel"], 1);
  EXPECT_EQ(run.At(2.1).Employee(0)["_moralLevel"], 0);
  EXPECT_EQ(run.At(2.1).Coins(), 95);
  EXPECT_EQ(run.Lines("pay is:5"), 1);
  for (std::size_t state = 0; state < c.steps.size(); ++state) {
    const int frame = FrameAt(c.steps[state]);
    const Look& before = run.At(FrameTime(frame - 2));
    const Look& after = run.At(FrameTime(frame + 3));
    EXPECT_EQ(before.Employee(0)["_moralLevel"], state) << c.steps[state];
    EXPECT_EQ(after.Employee(0)["_moralLevel"], state + 1) << c.steps[state];
    EXPECT_EQ(before.Text("Desk0Power"), kPower[state]);
    EXPECT_EQ(after.Text("Desk0Power"), kPower[state + 1]);
  }
}

INSTANTIATE_TEST_SUITE_P(MoraleScenarioTest, MoraleThresholdTest,
                         testing::Values(ThresholdCase{"OfficeLevel0", 0, {2.5, 21.5, 41.5, 61.5}},
                                         // Each office level adds 5 s to every threshold.
                                         ThresholdCase{"OfficeLevel2", 2, {11.5, 31.5, 51.5, 71.5}}),
                         [](const testing::TestParamInfo<ThresholdCase>& info) {
                           return std::string(info.param.name);
                         });

namespace {

struct RestoreCase {
  const char* name;
  bool inPanel;        // the button is on the employee's information panel
  std::string button;  // pressed at 6.6 s, just after a morale tick
  int cost;
  int level;  // stored, after the restore
};

void PrintTo(const RestoreCase& c, std::ostream* out) { *out << c.name; }

class AngryRestoreTest : public testing::TestWithParam<RestoreCase> {};

}  // namespace

// Stored Tired, the employee takes a card at 1 s and turns Angry at 1.5 s.
TEST_P(AngryRestoreTest, AnAngryEmployeesTaskIsFrozenUntilMoraleIsRestored) {
  const RestoreCase& c = GetParam();
  OfficeScript script;
  script.At(1.0, "drag TaskCard0 Desk0").Look(3.0).Look(6.0);
  if (c.inPanel) script.At(6.2, "tap Desk0");
  script.At(6.6, "tap " + c.button);
  // Before the next morale tick at 7.5 s.
  script.Look(7.3).Look(9.0);
  const OfficeRun run = Play(StoreFile({.coins = 1000, .employees = {{.morale = 3}}}), script, {.seconds = 9.0});

  ASSERT_EQ(run.Lines("start task"), 1);
  const Look& angry = run.At(3.0);
  EXPECT_EQ(angry.Employee(0)["_moralLevel"], 4);
  EXPECT_EQ(angry.Text("Desk0Power"), "0%");
  EXPECT_TRUE(angry.Shows("Desk0Ring"));
  const float frozen = angry.Remaining(0);
  EXPECT_EQ(run.At(6.0).Remaining(0), frozen);

  const Look& restored = run.At(7.3);
  EXPECT_EQ(restored.Employee(0)["_moralLevel"], 0);
  EXPECT_EQ(restored.Text("Desk0Power"), "100%");
  EXPECT_EQ(restored.Coins(), 1000 - c.cost);
  EXPECT_EQ(restored.Employee(0)["_level"], c.level);
  // Working again: a tick every 0.2 s since the restore.
  EXPECT_LT(run.At(9.0).Remaining(0), frozen - 1.0f);
}

INSTANTIATE_TEST_SUITE_P(MoraleScenarioTest, AngryRestoreTest,
                         testing::Values(RestoreCase{"Pay", true, "InfoPayButton", 5, 0},
                                         RestoreCase{"PayAll", false, "PayAllButton", 5, 0},
                                         RestoreCase{"Upgrade", true, "InfoUpgradeButton", 200, 1}),
                         [](const testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

namespace {

// A level 7 employee who is Motivated as the card comes at 1 s needs the table time.
const std::vector<std::pair<std::string, float>> kLevel7Seconds = {
    {"GREEN", 3.0f}, {"BLUE", 6.0f}, {"YELLOW", 8.0f}, {"PURPLE", 11.0f}, {"ORANGE", 14.0f}};

// The frame of the tick that pays Desk0's first card, dragged at 1 s.
int PayingFrame(const StoredProfile& profile) {
  const Card card = BoardAt(profile, 1.0).at(0);
  for (const auto& [type, seconds] : kLevel7Seconds)
    if (type == card.type) return DropFrame(FrameAt(1.0)) + WorkTicks(seconds) * kFramesPerWorkTick;
  ADD_FAILURE() << "a level 7 employee was dealt " << card.type;
  return 0;
}

}  // namespace

TEST(MoraleScenarioTest, TheTenthFinishedTaskStartsASevenSecondDanceThatTurnsCardsAway) {
  const StoredProfile profile{.employees = {{.level = 7, .tasksForDance = 9}}};
  const int paying = PayingFrame(profile);
  // Dancing from the paying tick; the morale clock, set back to 0, ticks next at `tick`.
  const int tick = NextMoraleTickFrame(paying);
  OfficeScript script;
  script.At(1.0, "drag TaskCard0 Desk0").Look(FrameTime(paying)).Look(FrameTime(tick));
  script.At(FrameTime(paying + 60), "drag TaskCard0 Desk0").Look(FrameTime(paying + 90));
  script.Look(FrameTime(paying + 425)).At(FrameTime(paying + 430), "drag TaskCard0 Desk0");
  script.Look(FrameTime(paying + 460));
  const OfficeRun run = Play(StoreFile(profile), script, {.seconds = FrameTime(paying + 460)});

  const Look& working = run.At(FrameTime(paying));
  EXPECT_EQ(working.Employee(0)["_moralLevel"], 1);
  EXPECT_FALSE(working.Shows("Desk0DanceProps"));

  const Look& dancing = run.At(FrameTime(tick));
  EXPECT_TRUE(dancing.Shows("Desk0DanceProps"));
  EXPECT_EQ(dancing.Employee(0)["_taskDoneForDance"], 0);
  EXPECT_EQ(dancing.Employee(0)["_totalTaskDone"], 1);
  // The dance paid the morale back.
  EXPECT_EQ(dancing.Employee(0)["_moralLevel"], 0);

  // A card dropped on the dancer comes back.
  EXPECT_EQ(run.At(FrameTime(paying + 90)).Cards(), dancing.Cards());
  EXPECT_TRUE(run.At(FrameTime(paying + 90)).Shows("Desk0DanceProps"));
  // The first card, and the one after the dance.
  EXPECT_EQ(run.Lines("start task"), 2);

  // Seven seconds later the dance is over and the next card is taken.
  EXPECT_FALSE(run.At(FrameTime(paying + 425)).Shows("Desk0DanceProps"));
  EXPECT_TRUE(run.At(FrameTime(paying + 460)).Shows("Desk0Ring"));
}

TEST(MoraleScenarioTest, TheNinthFinishedTaskStartsNoDance) {
  const StoredProfile profile{.employees = {{.level = 7, .tasksForDance = 8}}};
  const int paying = PayingFrame(profile);
  OfficeScript script;
  script.At(1.0, "drag TaskCard0 Desk0").Look(FrameTime(paying + 30));
  script.At(FrameTime(paying + 60), "drag TaskCard0 Desk0").Look(FrameTime(paying + 90));
  const OfficeRun run = Play(StoreFile(profile), script, {.seconds = FrameTime(paying + 90)});

  const Look& paid = run.At(FrameTime(paying + 30));
  EXPECT_FALSE(paid.Shows("Desk0DanceProps"));
  EXPECT_EQ(paid.Employee(0)["_taskDoneForDance"], 9);
  EXPECT_EQ(run.Lines("start task"), 2);
}
