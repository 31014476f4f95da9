/*
 * Checks the income given for each task level, including the one level whose income is drawn at
 * random.
 */
#include "game/MiniModule/TaskDataGiver/TaskDataGiverImp.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Container.h"
#include "engine/Random.h"
#include "game/MiniModule/TaskDataGiver/TaskDataGiverConfig.h"

using namespace MiniModule::TaskDataGiver;

TEST(TaskDataGiverImp, GivesTheTableIncomeAndDrawsTheSpecialLevelFromItsList) {
  TaskDataSO dataSO;
  TaskDataGiverConfig config;
  config._taskDataSO = &dataSO;
  // The fixed seed makes the draws below repeatable.
  engine::Random random(7);
  engine::Container container;
  container.RegisterInstance<engine::Random>(random);
  config.Configure(container);
  TaskDataGiverController& incomes = container.Resolve<TaskDataGiverController>();

  EXPECT_EQ(incomes.GetIncome(0), 20);
  EXPECT_EQ(incomes.GetIncome(1), 50);
  EXPECT_EQ(incomes.GetIncome(2), 80);
  EXPECT_EQ(incomes.GetIncome(3), 120);
  EXPECT_EQ(incomes.GetIncome(4), 200);
  EXPECT_EQ(incomes.GetIncome(6), 1000);

  // The set drops duplicates, so equality demands that all four values turn up in the 200 draws
  // and no other does.
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(incomes.GetIncome(5));
  EXPECT_EQ(drawn, (std::set<int>{50, 100, 150, 200}));  // never the -1 of the table
}
