#include "platform/headless/GreedyPlayer.h"

#include <array>
#include <string_view>
#include <tuple>

namespace platform::headless {

namespace {

// What each tutorial card asks for, where it is a tap; the cards that ask
// for work (a first task, tasks until an upgrade is affordable) are served
// by the drags of every turn, and the closing hint by closing the panel.
struct TutorialStep {
  std::string_view card;
  std::string_view tap;
};
constexpr std::array<TutorialStep, 6> kTutorialTaps{{
    {"TutorialWelcomePanel", "WelcomeLetsGoButton"},
    {"TutorialHirePanel", "Desk1"},
    {"TutorialUpgradePanel", "BuyItem0"},
    {"TutorialPayAllPanel", "PayAllButton"},
    {"TutorialWorkFasterPanel", "TapToWorkButton"},
    {"TutorialInfoPanel", "Desk1"},
}};

// The power label reads 40 % for a Tired employee and 0 % for an Angry one.
constexpr int kTiredPower = 40;
// Black tasks go to employees from this shown level up.
constexpr int kBlackTaskShownLevel = 5;

ScriptLine Tap(const std::string& name) { return MakeLine(Verb::Tap, {name}); }

int Coins(const Screen& screen) { return screen.Number("CoinLabel").value_or(0); }

// An employee that can take a task now: hired, not working, not dancing, not Angry.
struct Idle {
  int desk;
  int level;
  int power;
};

std::vector<Idle> IdleEmployees(const Screen& screen) {
  std::vector<Idle> idle;
  for (int desk = 0; desk < kDesks; ++desk) {
    if (!screen.Shows(DeskName(desk)) || !screen.Shows(DeskName(desk, "Workstation"))) continue;
    if (screen.Shows(DeskName(desk, "Ring")) || screen.Shows(DeskName(desk, "DanceProps"))) continue;
    const std::optional<int> level = screen.Number(DeskName(desk, "Level"));
    const std::optional<int> power = screen.Number(DeskName(desk, "Power"));
    if (level && power && *power > 0) idle.push_back({desk, *level, *power});
  }
  return idle;
}

}  // namespace

Player::Decision GreedyPlayer::Decide(const Screen& screen) {
  _book.Notice(screen);
  const auto act = [](ScriptLine move) { return Decision{std::move(move), kMoveGapSeconds}; };
  if (screen.Shows("OfflineIncomeCloseButton")) return act(Tap("OfflineIncomeCloseButton"));
  if (screen.Shows("InfoPanel")) return act(InPanel(screen));
  for (const TutorialStep& step : kTutorialTaps)
    if (screen.Shows(std::string(step.card)) && screen.Shows(std::string(step.tap)))
      return act(Tap(std::string(step.tap)));
  // The settings button comes with the rest of the controls when the tutorial ends.
  const bool tutorial = !screen.Shows("SettingsButton");
  if (!_assigned) {
    _assigned = true;
    if (auto move = Assign(screen)) return act(std::move(*move));
  }
  if (!tutorial && !_paid) {
    _paid = true;
    if (auto move = PayAll(screen)) return act(std::move(*move));
  }
  if (!tutorial && !_spent) {
    _spent = true;
    if (auto move = Spend(screen)) return act(std::move(*move));
  }
  _assigned = _paid = _spent = false;
  return {std::nullopt, kTurnSeconds};
}

ScriptLine GreedyPlayer::InPanel(const Screen& screen) {
  const bool buying = _upgrading.has_value();
  _upgrading.reset();
  const std::optional<int> price = screen.Number("InfoUpgradeCostLabel");
  if (buying && price && *price <= Coins(screen)) return Tap("InfoUpgradeButton");
  return Tap("InfoCloseButton");
}

std::optional<ScriptLine> GreedyPlayer::Assign(const Screen& screen) const {
  const std::vector<Idle> idle = IdleEmployees(screen);
  if (idle.empty()) return std::nullopt;
  std::optional<std::pair<int, const Idle*>> best;  // the card, and who takes it
  int bestIncome = -1;
  for (int card = 0;; ++card) {
    const std::string name = "TaskCard" + std::to_string(card);
    if (!screen.Shows(name)) break;
    const int income = screen.Number(name + "Income").value_or(0);
    if (income <= bestIncome) continue;
    const bool black = screen.Text(name + "Type") == "BLACK";
    const Idle* taker = nullptr;
    for (const Idle& employee : idle) {
      if (black && employee.level < kBlackTaskShownLevel) continue;
      if (!taker || std::tie(employee.level, employee.power) > std::tie(taker->level, taker->power)) taker = &employee;
    }
    if (!taker) continue;
    best = {card, taker};
    bestIncome = income;
  }
  if (!best) return std::nullopt;
  return MakeLine(Verb::Drag, {"TaskCard" + std::to_string(best->first), DeskName(best->second->desk)});
}

std::optional<ScriptLine> GreedyPlayer::PayAll(const Screen& screen) const {
  bool tired = false;
  for (int desk = 0; desk < kDesks; ++desk)
    if (screen.Shows(DeskName(desk, "Workstation")))
      if (const auto power = screen.Number(DeskName(desk, "Power")); power && *power <= kTiredPower) tired = true;
  const std::optional<int> cost = screen.Number("PayAllCostLabel");
  if (!tired || !cost || *cost > Coins(screen) || !screen.Shows("PayAllButton")) return std::nullopt;
  return Tap("PayAllButton");
}

std::optional<ScriptLine> GreedyPlayer::Spend(const Screen& screen) {
  if (const std::vector<std::string> unpriced = _book.Unpriced(screen); !unpriced.empty()) return Tap(unpriced.front());
  const PriceBook::Offer* cheapest = nullptr;
  const std::vector<PriceBook::Offer> offers = _book.Offers(screen);
  for (const PriceBook::Offer& offer : offers)
    if (offer.price <= Coins(screen) && (!cheapest || offer.price < cheapest->price)) cheapest = &offer;
  if (!cheapest) return std::nullopt;
  if (cheapest->kind == PriceBook::Kind::Upgrade) _upgrading = cheapest->tap;
  return Tap(cheapest->tap);
}

}  // namespace platform::headless
