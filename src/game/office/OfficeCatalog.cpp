#include "game/office/OfficeCatalog.h"

#include <algorithm>
#include <array>

namespace {

using Look = OfficeCatalog::Look;

// Each point's furniture stands along the back wall, behind the back row of
// desks, where the camera sees it whole. A new upgrade takes the next flag
// after the highest one here, wherever its point stands in the table, so
// that the flags stored in saves keep their meaning.
constexpr std::array<OfficeCatalog::PurchasePoint, 12> kPurchasePoints{{
    {0, "BuyItem0", Look::Plant, {{-3.0f, 0.0f, -5.8f}}, {{0, 50}, {1, 150}, {2, 300}}},
    {0, "BuyItem1", Look::Sofa, {{0.0f, 0.0f, -6.0f}}, {{3, 300}, {4, 700}, {5, 1500}}},
    {0, "BuyItem2", Look::CoffeeBar, {{3.0f, 0.0f, -5.8f}}, {{6, 700}, {7, 1500}, {8, 4000}}},
    // The lift to floor 1 stands at the end of the wall, clear of the
    // furniture; its card stands beside it, in toward the room and under the
    // next-goal chip.
    {0, "BuyFloor0", Look::Lift, {{-2.6f, 0.0f, -6.75f}, -0.4f, -2.6f}, {{9, 10000}}},
    {1, "BuyItem3", Look::Bookshelf, {{-3.1f, 0.0f, -6.2f}}, {{10, 4000}, {11, 8000}, {12, 13000}}},
    {1, "BuyItem4", Look::Aquarium, {{0.0f, 0.0f, -6.0f}}, {{13, 8000}, {14, 13000}, {15, 18000}}},
    {1, "BuyItem5", Look::Arcade, {{3.1f, 0.0f, -5.9f}}, {{16, 13000}, {17, 18000}, {18, 25000}}},
    {1, "BuyFloor1", Look::Lift, {{2.6f, 0.0f, -6.75f}, -0.4f, 2.6f}, {{19, 65000}}},  // the lift to floor 2
    // The top floor's four stand evenly apart, their cards a finger's gap apart.
    {2, "BuyItem6", Look::Rug, {{-3.45f, 0.0f, -6.1f}}, {{20, 40000}, {21, 90000}}},
    {2, "BuyItem7", Look::Trophy, {{-1.15f, 0.0f, -6.2f}, 0.7f}, {{22, 65000}, {23, 110000}}},
    {2, "BuyItem8", Look::Fountain, {{1.15f, 0.0f, -6.2f}, 0.7f}, {{24, 90000}, {25, 150000}}},
    {2, "BuyItem9", Look::Statue, {{3.45f, 0.0f, -6.2f}}, {{26, 130000}, {27, 250000}}},
}};

// Running totals: the move from floor 0 to 1 adds three desks. A missing entry would compile and
// become 0.
constexpr std::array<std::int32_t, OfficeCatalog::FloorCount> kDeskCounts{3, 6, 9};

// Every flag of the profile is sold by exactly one upgrade, at a price a
// purchase can take (a negative one would pay the player).
constexpr bool SellsEveryFlagOnce() {
  std::array<int, Profile::OfficeItemCount> sold{};
  for (const OfficeCatalog::PurchasePoint& point : kPurchasePoints)
    for (const OfficeCatalog::Upgrade& upgrade : point.Upgrades()) {
      if (upgrade.index < 0 || upgrade.index >= Profile::OfficeItemCount || upgrade.price < 0) return false;
      ++sold[static_cast<std::size_t>(upgrade.index)];
    }
  return std::all_of(sold.begin(), sold.end(), [](int times) { return times == 1; });
}

// Floor by floor, each point selling something; on every floor but the top
// one the furniture spots, then one lift of a single upgrade; the top floor
// has no lift.
constexpr bool LeadsFloorByFloor() {
  std::int32_t floor = 0;
  bool liftSeen = false;
  for (const OfficeCatalog::PurchasePoint& point : kPurchasePoints) {
    if (point.Upgrades().empty() || point.floor < floor || point.floor >= OfficeCatalog::FloorCount) return false;
    if (point.floor > floor) {
      if (!liftSeen || point.floor != floor + 1) return false;
      floor = point.floor;
      liftSeen = false;
    }
    if (liftSeen) return false;
    if (point.IsFloor()) {
      if (point.Upgrades().size() != 1 || floor == OfficeCatalog::FloorCount - 1) return false;
      liftSeen = true;
    }
  }
  return floor == OfficeCatalog::FloorCount - 1 && !liftSeen;
}

static_assert(SellsEveryFlagOnce(), "every flag of Profile::OfficeUpgradeBought is sold exactly once");
static_assert(LeadsFloorByFloor(), "the points go floor by floor, each floor but the top one ending with its lift");
static_assert(std::all_of(kDeskCounts.begin(), kDeskCounts.end(),
                          [](std::int32_t desks) { return desks > 0 && desks <= Profile::DeskCount; }),
              "every floor opens desks the office has");

}  // namespace

std::span<const OfficeCatalog::PurchasePoint> OfficeCatalog::PurchasePoints() { return kPurchasePoints; }

std::size_t OfficeCatalog::SpotCount(std::int32_t floor) {
  return static_cast<std::size_t>(
      std::count_if(kPurchasePoints.begin(), kPurchasePoints.end(),
                    [floor](const PurchasePoint& point) { return point.floor == floor && !point.IsFloor(); }));
}

OfficeCatalog::Prices OfficeCatalog::BuiltInPrices() {
  Prices prices{};
  for (const PurchasePoint& point : kPurchasePoints)
    for (const Upgrade& upgrade : point.Upgrades()) prices[static_cast<std::size_t>(upgrade.index)] = upgrade.price;
  return prices;
}

std::span<const std::int32_t> OfficeCatalog::DeskCounts() { return kDeskCounts; }
