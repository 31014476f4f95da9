#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

#include <glm/vec3.hpp>

#include "game/domain/Profile.h"

// What the office sells, as the office scene lays it out: one record per
// purchase point, with everything the point is made of (its floor, the name
// of its buy button, where it stands, what its models and pictures show, and
// its upgrades: bought-flag index and price, in offer order); and how many
// desks each floor opens. The components read none of this: the scene copies
// it into their fields, together with the models it builds. The table's
// rules (every stored flag sold exactly once, floor by floor, each floor but
// the top one ending with its lift) are checked when it compiles.
class OfficeCatalog {
 public:
  struct Upgrade {
    std::int32_t index;  // the flag in Profile::OfficeUpgradeBought
    std::int32_t price;  // the built-in price; a balance file may set another
  };
  // What a point's models and offer pictures show, each upgrade grander than
  // the one before; the lift is a floor upgrade's.
  enum class Look : std::uint8_t {
    Plant,
    Sofa,
    CoffeeBar,
    Bookshelf,
    Aquarium,
    Arcade,
    Rug,
    Trophy,
    Fountain,
    Statue,
    Lift
  };
  // Where a point stands on its floor (its offer's card stands over it), how
  // much higher than usual its offer floats (neighbours close together take
  // turns, so that their offers do not cover each other), and how far to the
  // side of it a lift stands (at the end of the wall, while its card stays
  // on the screen).
  struct Place {
    glm::vec3 at{0.0f};
    float panelLift = 0.0f;
    float liftShift = 0.0f;
  };

  static constexpr std::size_t MaxUpgrades = 3;
  class PurchasePoint {
   public:
    constexpr PurchasePoint(std::int32_t onFloor, std::string_view button, Look shown, Place at,
                            std::initializer_list<Upgrade> upgrades)
        : floor(onFloor), buyButtonName(button), look(shown), place(at), _count(upgrades.size()) {
      // The table is made at compile time, where this throw stops the build.
      if (upgrades.size() > MaxUpgrades) throw std::length_error("a purchase point sells at most MaxUpgrades upgrades");
      std::copy(upgrades.begin(), upgrades.end(), _upgrades.begin());
    }

    std::int32_t floor;
    std::string_view buyButtonName;
    Look look;
    Place place;

    constexpr bool IsFloor() const { return look == Look::Lift; }
    // In offer order; the later entries replace the earlier models.
    constexpr std::span<const Upgrade> Upgrades() const { return {_upgrades.data(), _count}; }

   private:
    std::array<Upgrade, MaxUpgrades> _upgrades{};
    std::size_t _count;
  };

  static constexpr std::int32_t FloorCount = 3;
  // Every upgrade's price by its bought flag.
  using Prices = std::array<std::int32_t, Profile::OfficeItemCount>;

  // Floor by floor; on each floor the furniture spots first, then its floor upgrade.
  static std::span<const PurchasePoint> PurchasePoints();
  // The furniture spots (not the floor upgrade) of one floor.
  static std::size_t SpotCount(std::int32_t floor);
  // The prices of the table, by bought flag.
  static Prices BuiltInPrices();
  // By floor: the number of desks open there, counted from the first desk.
  static std::span<const std::int32_t> DeskCounts();
};
