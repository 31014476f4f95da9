#include "game/MiniModule/MoraleTimerSectionCalculator/MoraleTimerSectionCalculatorImp.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/Container.h"
#include "game/MiniModule/MoraleTimerSectionCalculator/MoraleTimerSectionCalculatorConfig.h"

using namespace MiniModule::MoraleTimerSectionCalculator;

TEST(MoraleTimerSectionCalculatorImp, EveryOfficeLevelRaisesEverySection) {
  MoraleTimerSectionCalculatorDataSO dataSO;
  MoraleTimerSectionCalculatorConfig config;
  config._dataSO = &dataSO;
  engine::Container container;
  config.Configure(container);
  MoraleTimerSectionCalculatorController& sections = container.Resolve<MoraleTimerSectionCalculatorController>();

  const std::tuple<int, int, int> cases[] = {{0, 0, 0},  {0, 10, 50}, {0, 20, 100}, {5, 2, 130},
                                             {3, 3, 75}, {4, 8, 120}, {2, 15, 115}, {1, 1, 25}};
  for (const auto& [morale, office, seconds] : cases)
    EXPECT_EQ(sections.GetCalculated(morale, office), seconds) << morale << ", " << office;
  for (int morale = 0; morale <= 5; ++morale)
    EXPECT_EQ(sections.GetCalculatedJustMoral(morale), sections.GetCalculated(morale, 0)) << morale;
}
