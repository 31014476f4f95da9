#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/Screen.h"

namespace platform::headless {

// What a player knows of prices. Hire, furniture and floor offers show
// their price on the screen; an employee's upgrade price shows only in the
// information panel, so the book remembers it by level ("To Lvl 3" and its
// price is the price from level 2 to 3, the same for every employee).
class PriceBook {
 public:
  enum class Kind { Hire, Upgrade, Furniture, Floor };
  struct Offer {
    Kind kind;
    std::string tap;  // the object to tap: the desk, or the buy button
    int price;
  };

  // Learns the upgrade price the information panel shows, if it is open.
  void Notice(const Screen& screen);
  // The price from this shown level to the next; none while unknown.
  std::optional<int> UpgradePrice(int shownLevel) const;

  // Everything on offer on this screen at a price the book knows, in the
  // order hires, upgrades, furniture, floors.
  std::vector<Offer> Offers(const Screen& screen) const;
  // The hired desks whose next level's price the book does not know yet.
  std::vector<std::string> Unpriced(const Screen& screen) const;
  // The cheapest of the offers; none when nothing is on offer.
  std::optional<int> Cheapest(const Screen& screen) const;

 private:
  std::map<int, int> _upgradeByLevel;
};

// "Desk3" and its part "Desk3Level": the names of docs/names.md.
std::string DeskName(int desk, const char* part = "");
constexpr int kDesks = 9;
// The highest level, as the level label shows it.
constexpr int kTopShownLevel = 9;

}  // namespace platform::headless
