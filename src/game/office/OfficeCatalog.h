#pragma once
#include <cstdint>
#include <span>
#include <string_view>

// What the office sells, as the office scene lays it out: every purchase
// point with its floor, the name of its buy button, its upgrades (bought-flag
// index and price, in offer order) and whether it is a floor upgrade; and
// how many desks each floor opens. The components read none of this: the
// scene copies it into their fields, together with the models it builds.
class OfficeCatalog {
 public:
  struct Upgrade {
    std::int32_t index;  // the flag in Profile::OfficeUpgradeBought
    std::int32_t price;
  };
  struct PurchasePoint {
    std::int32_t floor;
    std::string_view buyButtonName;
    bool isFloor;
    std::span<const Upgrade> upgrades;
  };

  static constexpr std::int32_t FloorCount = 3;

  // Floor by floor; on each floor the furniture spots first, then its floor upgrade.
  static std::span<const PurchasePoint> PurchasePoints();
  // By floor: the number of desks open there, counted from the first desk.
  static std::span<const std::int32_t> DeskCounts();
};
