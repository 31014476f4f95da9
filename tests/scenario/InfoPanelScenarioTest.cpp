// What the information panel says the next level gives, in the real office
// scene played through touches: the seconds of every task colour at the
// employee's level and the next, as the task-time rule works them out, and
// the word on Black tasks below the level that brings them.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/Container.h"
#include "engine/NumberFormat.h"
#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorConfig.h"
#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorImp.h"
#include "scenario/OfficeRun.h"

using namespace scenario;
using namespace MiniModule::TaskTimeCalculator;

namespace {

constexpr int kColors = 7;
constexpr int kBlack = 6;
constexpr int kBlackLevel = 4;  // an employee takes Black tasks from this level (shown as one more)
constexpr int kTopLevel = 8;

// The rule as the game plays it, with the built-in balance.
class TaskTimes {
 public:
  TaskTimes() {
    _config._dataSO = &_dataSO;
    _config.Configure(_container);
  }
  // What a column of the panel reads at `level`, at full morale.
  std::string Shown(int level, int color) {
    if (color == kBlack && level < kBlackLevel) return "\u2013";
    return engine::FormatFloat(_container.Resolve<TaskTimeCalculatorController>().GetCalculated(level, color, 0));
  }

 private:
  TaskTimeCalculatorDataSO _dataSO;
  TaskTimeCalculatorConfig _config;
  engine::Container _container;
};

void ExpectTimes(const Look& look, int level) {
  TaskTimes rule;
  EXPECT_EQ(look.Text("InfoTimesLevelCaption"), "LVL " + std::to_string(level + 1));
  for (int color = 0; color < kColors; ++color)
    EXPECT_EQ(look.Text("InfoTimeNow" + std::to_string(color)), rule.Shown(level, color)) << color;
  EXPECT_EQ(look.Shows("InfoTimesNextRow"), level < kTopLevel);
  if (level < kTopLevel) {
    EXPECT_EQ(look.Text("InfoTimesNextCaption"), "LVL " + std::to_string(level + 2));
    for (int color = 0; color < kColors; ++color)
      EXPECT_EQ(look.Text("InfoTimeNext" + std::to_string(color)), rule.Shown(level + 1, color)) << color;
  }
  EXPECT_EQ(look.Text("InfoBlackTasksLabel"), level < kBlackLevel ? "Black tasks come with LVL 5" : "");
}

class TaskTimesTest : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(TaskTimesTest, ThePanelShowsTheTimesNowAndAtTheNextLevel) {
  const int level = GetParam();
  const StoreFile store({.employees = {{.level = level, .morale = 2}}});
  const OfficeRun run = Play(store, OfficeScript().At(1.5, "tap Desk0").Look(2.0), {.seconds = 2.0});
  ExpectTimes(run.At(2.0), level);
}

INSTANTIATE_TEST_SUITE_P(InfoPanelScenarioTest, TaskTimesTest, testing::Values(0, 3, 4, 7, 8),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

// An upgrade while the panel is open moves both rows on, and the level that
// brings Black tasks takes the word on them away.
TEST(InfoPanelScenarioTest, AnUpgradeMovesTheTimesOn) {
  const StoreFile store({.coins = 3000, .employees = {{.level = 3}}});
  OfficeScript script;
  script.At(1.5, "tap Desk0").Look(2.0).At(2.0, "tap InfoUpgradeButton").Look(2.5);
  const OfficeRun run = Play(store, script, {.seconds = 2.5});
  ExpectTimes(run.At(2.0), 3);
  EXPECT_EQ(run.At(2.5).Employee(0)["_level"], 4);
  ExpectTimes(run.At(2.5), 4);
}
