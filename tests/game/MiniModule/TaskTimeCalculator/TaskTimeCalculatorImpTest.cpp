#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorImp.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Container.h"
#include "game/MiniModule/TaskTimeCalculator/ArgumentOutOfRangeException.h"
#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorConfig.h"

using namespace MiniModule::TaskTimeCalculator;

namespace {

class TaskTimeCalculatorImpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    config._dataSO = &dataSO;
    config.Configure(container);
  }
  TaskTimeCalculatorController& Rule() { return container.Resolve<TaskTimeCalculatorController>(); }

  // Declared first and so destroyed last, after the config and container that were set up from its
  // address.
  TaskTimeCalculatorDataSO dataSO;
  TaskTimeCalculatorConfig config;
  engine::Container container;
};

struct TimeCase {
  std::int32_t employeeLevel, taskLevel, moraleLevel;
  float seconds;
};

}  // namespace

TEST_F(TaskTimeCalculatorImpTest, GivesTheTableTimeLengthenedByTheMoralePercentage) {
  // The non-whole results are the nearest 32-bit floats of the decimals.
  const TimeCase cases[] = {{0, 0, 0, 24.0f}, {0, 0, 1, 25.2f}, {0, 0, 2, 27.6f},  {0, 0, 3, 33.6f}, {0, 1, 3, 47.6f},
                            {2, 1, 1, 27.3f}, {5, 2, 2, 20.7f}, {4, 6, 3, 840.0f}, {8, 5, 3, 0.0f}};
  for (const TimeCase& c : cases)
    EXPECT_EQ(Rule().GetCalculated(c.employeeLevel, c.taskLevel, c.moraleLevel), c.seconds)
        << c.employeeLevel << ", " << c.taskLevel << ", " << c.moraleLevel;
}

TEST_F(TaskTimeCalculatorImpTest, RefusesAMoraleAboveTheMaximumBeforeAnyLookup) {
  // (9, 0) lies outside the table: the morale test must come first.
  for (const auto& [employeeLevel, taskLevel, moraleLevel] : {std::tuple{0, 0, 4}, {3, 2, 5}, {9, 0, 4}}) {
    try {
      Rule().GetCalculated(employeeLevel, taskLevel, moraleLevel);
      // Reached only when nothing was thrown; the loop still goes on to the next case.
      ADD_FAILURE() << "no error for morale " << moraleLevel;
    } catch (const ArgumentOutOfRangeException& error) {
      EXPECT_EQ(error.ParamName(), "moraleLevel");
      EXPECT_EQ(error.ActualValue(), moraleLevel);
      EXPECT_EQ(std::string(error.what()),
                "moraleLevel " + std::to_string(moraleLevel) + " is bigger than MaxTimeIncreaseMorale 3");
    }
  }
  EXPECT_THROW(Rule().GetCalculated(0, 0, 4), std::out_of_range);
}

TEST_F(TaskTimeCalculatorImpTest, TheMessageNamesTheDataSetsMaximum) {
  // Assigned in place, so the address given to the config in SetUp stays valid.
  dataSO = TaskTimeCalculatorDataSO(dataSO.TaskTimesByEmployeeLevel(), {0, 5}, 1);
  try {
    Rule().GetCalculated(0, 0, 2);
    ADD_FAILURE() << "no error";
  } catch (const ArgumentOutOfRangeException& error) {
    EXPECT_STREQ(error.what(), "moraleLevel 2 is bigger than MaxTimeIncreaseMorale 1");
  }
}
