#include "game/MiniModule/OfficeDataGiver/OfficeDataGiverImp.h"

#include <gtest/gtest.h>

#include "engine/Container.h"
#include "game/MiniModule/OfficeDataGiver/OfficeDataGiverConfig.h"

using namespace MiniModule::OfficeDataGiver;

// The module scope alone, without the composition root, serves its controller.
TEST(OfficeDataGiverImp, ItsOwnScopeServesTheUpgradeCosts) {
  OfficeDataSO dataSO;
  OfficeDataGiverConfig config;
  config._dataSO = &dataSO;
  engine::Container container;
  config.Configure(container);
  container.Build();
  OfficeDataGiverController& office = container.Resolve<OfficeDataGiverController>();

  const std::pair<int, int> costs[] = {{0, 0}, {1, 50}, {2, 150}, {8, 10000}, {9, 13000}, {18, 200000}, {19, 250000}};
  for (const auto& [level, cost] : costs) EXPECT_EQ(office.GetUpgradeCost(level), cost) << level;
}
