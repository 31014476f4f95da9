#include "game/office/OfficeCatalog.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/domain/Profile.h"

// The rules the office scene relies on: every upgrade names a flag of its
// own among the profile's flags, each spot sells something, every floor but
// the top one ends with its floor upgrade, and no floor opens more desks
// than the office has.
TEST(OfficeCatalogTest, EveryFlagIsSoldOnceAndEveryFloorButTheTopLeadsOn) {
  std::vector<int> sold(Profile::OfficeItemCount, 0);
  std::vector<int> floorUpgrades(OfficeCatalog::FloorCount, 0);
  std::int32_t lastFloor = 0;
  for (const OfficeCatalog::PurchasePoint& point : OfficeCatalog::PurchasePoints()) {
    SCOPED_TRACE(point.buyButtonName);
    ASSERT_GE(point.floor, lastFloor) << "floor by floor";
    ASSERT_LT(point.floor, OfficeCatalog::FloorCount);
    lastFloor = point.floor;
    ASSERT_FALSE(point.Upgrades().empty());
    if (point.IsFloor()) {
      EXPECT_EQ(point.Upgrades().size(), 1u);
      ++floorUpgrades[static_cast<std::size_t>(point.floor)];
    } else {
      EXPECT_EQ(floorUpgrades[static_cast<std::size_t>(point.floor)], 0) << "the floor upgrade comes last";
    }
    for (const OfficeCatalog::Upgrade& upgrade : point.Upgrades()) {
      ASSERT_GE(upgrade.index, 0);
      ASSERT_LT(upgrade.index, Profile::OfficeItemCount);
      ++sold[static_cast<std::size_t>(upgrade.index)];
      EXPECT_GT(upgrade.price, 0);
    }
  }
  EXPECT_EQ(sold, std::vector<int>(Profile::OfficeItemCount, 1));
  EXPECT_EQ(floorUpgrades, (std::vector<int>{1, 1, 0}));

  const auto desks = OfficeCatalog::DeskCounts();
  ASSERT_EQ(desks.size(), static_cast<std::size_t>(OfficeCatalog::FloorCount));
  EXPECT_EQ(std::vector<std::int32_t>(desks.begin(), desks.end()), (std::vector<std::int32_t>{3, 6, 9}));
}
