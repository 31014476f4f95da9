/*
 * Keeps the office's prices and desk totals as compile-time tables and hands them out as spans.
 * Each purchase point views one of the upgrade arrays, so nothing is copied and the views stay
 * valid for the whole run.
 */
#include "game/office/OfficeCatalog.h"

#include <array>

namespace {

// A spot's upgrades in offer order; the later entries replace the earlier models.
constexpr std::array<OfficeCatalog::Upgrade, 3> kItem0{{{0, 50}, {1, 150}, {2, 300}}};
// Flag indices run on from array to array, 0 to 27 without gap or repeat, floor upgrades included.
// A reused index would make two upgrades share one bought flag.
constexpr std::array<OfficeCatalog::Upgrade, 3> kItem1{{{3, 300}, {4, 700}, {5, 1500}}};
constexpr std::array<OfficeCatalog::Upgrade, 3> kItem2{{{6, 700}, {7, 1500}, {8, 4000}}};
constexpr std::array<OfficeCatalog::Upgrade, 1> kFloor0{{{9, 10000}}};
constexpr std::array<OfficeCatalog::Upgrade, 3> kItem3{{{10, 4000}, {11, 8000}, {12, 13000}}};
constexpr std::array<OfficeCatalog::Upgrade, 3> kItem4{{{13, 8000}, {14, 13000}, {15, 18000}}};
constexpr std::array<OfficeCatalog::Upgrade, 3> kItem5{{{16, 13000}, {17, 18000}, {18, 25000}}};
constexpr std::array<OfficeCatalog::Upgrade, 1> kFloor1{{{19, 65000}}};
constexpr std::array<OfficeCatalog::Upgrade, 2> kItem6{{{20, 40000}, {21, 90000}}};
constexpr std::array<OfficeCatalog::Upgrade, 2> kItem7{{{22, 65000}, {23, 110000}}};
constexpr std::array<OfficeCatalog::Upgrade, 2> kItem8{{{24, 90000}, {25, 150000}}};
constexpr std::array<OfficeCatalog::Upgrade, 2> kItem9{{{26, 130000}, {27, 250000}}};

// Floor 2 has no floor upgrade, being the last.
constexpr std::array<OfficeCatalog::PurchasePoint, 12> kPurchasePoints{{
    {0, "BuyItem0", false, kItem0},
    {0, "BuyItem1", false, kItem1},
    {0, "BuyItem2", false, kItem2},
    {0, "BuyFloor0", true, kFloor0},
    {1, "BuyItem3", false, kItem3},
    {1, "BuyItem4", false, kItem4},
    {1, "BuyItem5", false, kItem5},
    {1, "BuyFloor1", true, kFloor1},
    {2, "BuyItem6", false, kItem6},
    {2, "BuyItem7", false, kItem7},
    {2, "BuyItem8", false, kItem8},
    {2, "BuyItem9", false, kItem9},
}};

// Running totals: the move from floor 0 to 1 adds three desks. A missing entry would compile and
// become 0.
constexpr std::array<std::int32_t, OfficeCatalog::FloorCount> kDeskCounts{3, 6, 9};

}  // namespace

std::span<const OfficeCatalog::PurchasePoint> OfficeCatalog::PurchasePoints() { return kPurchasePoints; }

std::span<const std::int32_t> OfficeCatalog::DeskCounts() { return kDeskCounts; }
