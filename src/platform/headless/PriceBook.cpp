#include "platform/headless/PriceBook.h"

#include <algorithm>

namespace platform::headless {

namespace {

constexpr int kFurnitureSpots = 10;
constexpr int kFloorUpgrades = 2;

// "To Lvl n" offers shown level n - 1; "To Max Lvl" the last step.
std::optional<int> LevelOnOffer(const std::string& label) {
  if (label == "To Max Lvl") return kTopShownLevel - 1;
  constexpr std::string_view prefix = "To Lvl ";
  if (!label.starts_with(prefix)) return std::nullopt;
  try {
    return std::stoi(label.substr(prefix.size())) - 1;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The shown level of a hired employee below the top level, if the desk shows one.
std::optional<int> UpgradableLevel(const Screen& screen, int desk) {
  if (!screen.Shows(DeskName(desk, "Workstation"))) return std::nullopt;
  const std::optional<int> level = screen.Number(DeskName(desk, "Level"));
  if (!level || *level >= kTopShownLevel) return std::nullopt;
  return level;
}

}  // namespace

std::string DeskName(int desk, const char* part) { return "Desk" + std::to_string(desk) + part; }

void PriceBook::Notice(const Screen& screen) {
  if (!screen.Shows("InfoPanel")) return;
  const std::optional<int> level = LevelOnOffer(screen.Text("InfoToLevelLabel"));
  const std::optional<int> price = screen.Number("InfoUpgradeCostLabel");
  if (level && price) _upgradeByLevel[*level] = *price;
}

std::optional<int> PriceBook::UpgradePrice(int shownLevel) const {
  const auto found = _upgradeByLevel.find(shownLevel);
  if (found == _upgradeByLevel.end()) return std::nullopt;
  return found->second;
}

std::vector<PriceBook::Offer> PriceBook::Offers(const Screen& screen) const {
  std::vector<Offer> offers;
  for (int desk = 0; desk < kDesks; ++desk)
    if (screen.Shows(DeskName(desk, "EmptyDesk")) && screen.Shows(DeskName(desk)))
      if (const auto price = screen.Number(DeskName(desk, "HirePrice")))
        offers.push_back({Kind::Hire, DeskName(desk), *price});
  for (int desk = 0; desk < kDesks; ++desk)
    if (const auto level = UpgradableLevel(screen, desk))
      if (const auto price = UpgradePrice(*level)) offers.push_back({Kind::Upgrade, DeskName(desk), *price});
  for (int spot = 0; spot < kFurnitureSpots; ++spot) {
    const std::string button = "BuyItem" + std::to_string(spot);
    if (screen.Shows(button))
      if (const auto price = screen.Number(button + "Price")) offers.push_back({Kind::Furniture, button, *price});
  }
  for (int floor = 0; floor < kFloorUpgrades; ++floor) {
    const std::string button = "BuyFloor" + std::to_string(floor);
    if (screen.Shows(button))
      if (const auto price = screen.Number(button + "Price")) offers.push_back({Kind::Floor, button, *price});
  }
  return offers;
}

std::vector<std::string> PriceBook::Unpriced(const Screen& screen) const {
  std::vector<std::string> desks;
  for (int desk = 0; desk < kDesks; ++desk)
    if (const auto level = UpgradableLevel(screen, desk); level && !UpgradePrice(*level))
      desks.push_back(DeskName(desk));
  return desks;
}

std::optional<int> PriceBook::Cheapest(const Screen& screen) const {
  std::optional<int> cheapest;
  for (const Offer& offer : Offers(screen)) cheapest = std::min(cheapest.value_or(offer.price), offer.price);
  return cheapest;
}

}  // namespace platform::headless
