/*
 * Pins a default-constructed BalanceData to literal numbers, so that a changed table entry fails
 * here and not in some rule that reads it. The single test goes through the data sets one after
 * the other, and also checks that the task list agrees with the time table where the two overlap.
 */
#include "game/composition/BalanceData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using Ints = std::vector<std::int32_t>;

// The built-in balance: the shapes the rules rely on, and the values that
// are easy to get wrong.
TEST(BalanceData, HoldsTheBuiltInBalance) {
  const BalanceData balance;

  const auto& times = balance.taskTimes;
  // ASSERT ends the test here on a wrong size, because rows 0 and 8 are indexed below.
  ASSERT_EQ(times.TaskTimesByEmployeeLevel().size(), 9u);
  for (const auto& row : times.TaskTimesByEmployeeLevel()) EXPECT_EQ(row.TaskLevel.size(), 7u);
  EXPECT_EQ(times.TaskTimesByEmployeeLevel()[0].TaskLevel, (Ints{24, 34, 43, 53, 63, 16, -1}));
  EXPECT_EQ(times.TaskTimesByEmployeeLevel()[8].TaskLevel, (Ints{1, 2, 3, 5, 7, 0, 28}));
  EXPECT_EQ(times.TimeIncrease_percentage(), (Ints{0, 5, 15, 40}));  // nothing for Angry and Resignation
  EXPECT_EQ(times.MaxTimeIncreaseMorale(), 3);

  const auto& tasks = balance.taskGeneration.AllTasksBaseData();
  ASSERT_EQ(tasks.size(), 7u);
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    EXPECT_EQ(tasks[i].Level, static_cast<int>(i));
    EXPECT_EQ(static_cast<int>(tasks[i].Color), tasks[i].Level);
    EXPECT_EQ(tasks[i].RemainingTime, 0.0f);
    EXPECT_EQ(tasks[i].Income, 0.0f);
    // Row 0 of the time table repeats the base times up to level 5.
    if (i < 6) {
      // For i = 5 both sides are 16. Row 6 is left out because it differs: 600 as base time
      // against -1 in the time table.
      EXPECT_EQ(tasks[i].BaseTime, static_cast<float>(times.TaskTimesByEmployeeLevel()[0].TaskLevel[i]));
    }
  }
  EXPECT_EQ(tasks[5].MinIncome, 50.0f);
  EXPECT_EQ(tasks[5].MaxIncome, 200.0f);
  EXPECT_EQ(tasks[6].BaseTime, 600.0f);

  // The -1 sits at index 5, the special level, whose four amounts are in a list of their own.
  EXPECT_EQ(balance.taskIncomes.Incomes(), (Ints{20, 50, 80, 120, 200, -1, 1000}));
  EXPECT_EQ(balance.taskIncomes.SpecialTaskLevel(), 5);
  EXPECT_EQ(balance.taskIncomes.IncomesForLevel5(), (Ints{50, 100, 150, 200}));

  ASSERT_EQ(balance.office.UpgradeCosts().size(), 20u);
  EXPECT_EQ(balance.office.UpgradeCosts().front(), 0);
  EXPECT_EQ(balance.office.UpgradeCosts().back(), 250000);

  EXPECT_EQ(balance.moraleSections.TimerSections(), (Ints{0, 20, 40, 60, 80, 120}));  // every morale level
  EXPECT_EQ(balance.moraleSections.OfficeLevelEffect_Seconds(), 5);

  EXPECT_EQ(balance.workTicks.WorkTick_Seconds(), 0.2f);
  EXPECT_EQ(balance.workTicks.WorkFasterTick_Seconds(), 1.0f);

  EXPECT_EQ(balance.employees.Pay(), (Ints{5, 10, 15, 20, 25, 30, 35, 40, 50}));
  EXPECT_EQ(balance.employees.UpgradeCost(), (Ints{200, 500, 1500, 3000, 5000, 8000, 13000, 25000, 40000}));
  EXPECT_EQ(balance.employees.HiringCost(), (Ints{0, 100, 1000, 5000, 10000, 20000, 40000, 80000, 100000}));
}
