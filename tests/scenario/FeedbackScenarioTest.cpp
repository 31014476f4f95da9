// The cues that answer the player in the real office: "+N" over a desk that
// pays out, a refused card that flies back shaking while the desk's plate
// flashes, a price that shakes when it cannot be paid, with the coins it
// still needs beside it and a flash of the coin counter, and the employee
// panel's buttons greyed while their prices are out of reach. They only
// show: coins, cards and the save stay as the rules leave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/look/Palette.h"
#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

// The most a named object strays sideways from `rest` over the looks.
int LargestSwing(const OfficeRun& run, const std::vector<double>& times, const std::string& name, int rest) {
  int largest = 0;
  for (const double at : times) {
    const auto found = run.At(at).ui.find(name);
    if (found != run.At(at).ui.end()) largest = std::max(largest, std::abs(found->second.x - rest));
  }
  return largest;
}

}  // namespace

TEST(FeedbackScenarioTest, APayoutRaisesItsCoinsOverTheDeskAndTheCounterWaitsForThem) {
  const StoredProfile profile{};
  const auto [card, paying] = FirstPayout(profile);

  OfficeScript script;
  script.At(1.0, "drag TaskCard0 Desk0").Look(FrameTime(paying - 2));
  script.Look(FrameTime(paying + 6)).Look(FrameTime(paying + 40)).Look(FrameTime(paying + 90));
  const OfficeRun run = Play(StoreFile(profile), script, {.seconds = FrameTime(paying + 90)});

  EXPECT_FALSE(run.At(FrameTime(paying - 2)).Shows("Desk0PayoutText"));
  const Look& paid = run.At(FrameTime(paying + 6));
  ASSERT_EQ(paid.Coins(), card.income);
  EXPECT_EQ(paid.Text("Desk0PayoutText"), "+" + std::to_string(card.income));
  // The balance's label has the new balance at once; the number shown
  // waits for the coins, which land on the counter later (CoinFlightScenarioTest).
  EXPECT_EQ(paid.Text("CoinLabel"), std::to_string(card.income));
  EXPECT_LT(std::stoi(paid.Text("CoinCount")), card.income);
  EXPECT_LT(std::stoi(run.At(FrameTime(paying + 40)).Text("CoinCount")), card.income);
  // It rises (up the screen) and is gone after its second.
  const Look& later = run.At(FrameTime(paying + 40));
  ASSERT_TRUE(later.Shows("Desk0PayoutText"));
  EXPECT_LT(later.ui.at("Desk0PayoutText").y, paid.ui.at("Desk0PayoutText").y);
  EXPECT_FALSE(run.At(FrameTime(paying + 90)).Shows("Desk0PayoutText"));
}

TEST(FeedbackScenarioTest, ARefusedCardFliesBackShakingAndTheDesksPlateShakesItsLevel) {
  // Stored Angry: the employee takes no card.
  const StoredProfile profile{.employees = {{.morale = 4}}};
  const int drop = DropFrame(FrameAt(2.0));
  OfficeScript script;
  script.Look(1.9).At(2.0, "drag TaskCard0 Desk0");
  std::vector<double> flying;
  for (int frame = drop + 1; frame <= drop + 20; ++frame) {
    flying.push_back(FrameTime(frame));
    script.Look(flying.back());
  }
  script.Look(3.0);
  const OfficeRun run = Play(StoreFile(profile), script, {.seconds = 3.0});

  const Look& before = run.At(1.9);
  // The card itself is back in its place at once, as the drop left it...
  for (const double at : flying) EXPECT_EQ(run.At(at).Cards(), before.Cards()) << at;
  // ...while its face, which carries its labels, comes back from the desk.
  const UiLine rest = before.ui.at("TaskCard0Type");
  const UiLine first = run.At(flying.front()).ui.at("TaskCard0Type");
  EXPECT_LT(first.y, rest.y - 100) << "the face starts up at the desk";
  EXPECT_GE(LargestSwing(run, flying, "Desk0Level", before.ui.at("Desk0Level").x), 2);
  EXPECT_EQ(run.At(3.0).ui.at("TaskCard0Type").x, rest.x);
  EXPECT_EQ(run.At(3.0).ui.at("TaskCard0Type").y, rest.y);
  EXPECT_EQ(run.At(3.0).ui.at("Desk0Level").x, before.ui.at("Desk0Level").x);
  EXPECT_EQ(run.At(3.0).profile["IsMovingTask"], false);
}

TEST(FeedbackScenarioTest, APriceThatCannotBePaidShakesAndItsLockFlashes) {
  // Desk1 asks 100 coins and the first furniture 50; there are 10.
  const StoredProfile profile{.coins = 10, .employees = {{}}};
  OfficeScript script;
  script.LookWithLayout(1.0).At(1.0, "tap Desk1");
  std::vector<double> desk, offer;
  for (int frame = FrameAt(1.0) + 2; frame <= FrameAt(1.0) + 14; ++frame) {
    desk.push_back(FrameTime(frame));
    script.LookWithLayout(desk.back());
  }
  script.At(2.0, "tap BuyItem0");
  for (int frame = FrameAt(2.0) + 2; frame <= FrameAt(2.0) + 14; ++frame) {
    offer.push_back(FrameTime(frame));
    script.Look(offer.back());
  }
  script.Look(3.0);
  const OfficeRun run = Play(StoreFile(profile), script, {.seconds = 3.0});

  const Look& before = run.At(1.0);
  EXPECT_GE(LargestSwing(run, desk, "Desk1HirePrice", before.ui.at("Desk1HirePrice").x), 2);
  EXPECT_GE(LargestSwing(run, offer, "BuyItem0Price", before.ui.at("BuyItem0Price").x), 2);
  int widest = 0;
  for (const double at : desk) widest = std::max(widest, run.At(at).layout.at("Desk1Lock").w);
  EXPECT_GT(widest, before.layout.at("Desk1Lock").w);
  // Nothing was bought, and everything is back in place.
  const Look& after = run.At(3.0);
  EXPECT_EQ(after.Coins(), 10);
  EXPECT_EQ(after.ui.at("Desk1HirePrice").x, before.ui.at("Desk1HirePrice").x);
  EXPECT_EQ(after.ui.at("BuyItem0Price").x, before.ui.at("BuyItem0Price").x);
}

namespace {

struct RefusalCase {
  const char* name;
  // What opens the place of the press, if anything, and the press.
  std::string open;
  std::string press;
  // The tag that shows the coins missing, and what it reads: the price less
  // the 2 coins there are.
  std::string tag;
  std::string missing;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class PriceRefusalTest : public testing::TestWithParam<RefusalCase> {};

// Two coins, and a Tired employee whose pay (5) and next level (200) they cover neither.
const StoredProfile kShortOfCoins{.coins = 2, .employees = {{.morale = 3}}};

glm::vec4 DrawnColour(engine::Scene& scene, const std::string& name) {
  return scene.Find(name)->GetComponent<engine::ui::Image>()->DrawColor();
}

}  // namespace

// Every refusal of a price answers the same way: the coins still missing
// show beside the price for a second, and the coin counter flashes. Nothing
// is bought.
TEST_P(PriceRefusalTest, ARefusedPriceShowsTheCoinsMissingAndTheCounterFlashes) {
  const RefusalCase& c = GetParam();
  const double pressAt = 1.5;
  const auto play = [&](double until, glm::vec4& counter) {
    OfficeScript script;
    if (!c.open.empty()) script.At(1.0, c.open);
    script.Look(pressAt - 0.1).At(pressAt, c.press).Look(until);
    return Play(StoreFile(kShortOfCoins), script, {.seconds = until, .atEnd = [&counter](engine::Scene& scene) {
                                                     counter = DrawnColour(scene, "CoinPanel");
                                                   }});
  };
  glm::vec4 flashing(0.0f), settled(0.0f);
  const OfficeRun soon = play(pressAt + 0.15, flashing);
  const OfficeRun later = play(pressAt + 1.3, settled);

  EXPECT_FALSE(soon.At(pressAt - 0.1).Shows(c.tag));
  EXPECT_EQ(soon.At(pressAt + 0.15).Text(c.tag), c.missing);
  EXPECT_FALSE(later.At(pressAt + 1.3).Shows(c.tag)) << "the tag stayed past its second";
  EXPECT_EQ(settled, officescene::Palette::Paper);
  EXPECT_NE(flashing, settled) << "the counter did not flash";
  EXPECT_GT(flashing.x - flashing.y, 0.2f) << "the counter's flash is not red";
  EXPECT_EQ(later.At(pressAt + 1.3).Coins(), 2);
}

INSTANTIATE_TEST_SUITE_P(FeedbackScenarioTest, PriceRefusalTest,
                         testing::Values(RefusalCase{"Hire", "", "tap Desk1", "Desk1HireMissing", "-98"},
                                         RefusalCase{"Furniture", "", "tap BuyItem0", "BuyItem0Missing", "-48"},
                                         RefusalCase{"Level", "tap Desk0", "tap InfoUpgradeButton",
                                                     "InfoUpgradeMissing", "-198"},
                                         // Refused in silence, as the rules have it, but seen.
                                         RefusalCase{"Pay", "tap Desk0", "tap InfoPayButton", "InfoPayMissing", "-3"}),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

namespace {

struct PanelButtonsCase {
  const char* name;
  StoredProfile profile;
  bool upgradeCovered;
  bool payCovered;
};

void PrintTo(const PanelButtonsCase& c, std::ostream* out) { *out << c.name; }

class PanelButtonsTest : public testing::TestWithParam<PanelButtonsCase> {};

}  // namespace

// The employee's panel greys a button whose price the coins do not cover,
// and a pay button the rules switch off for a Motivated employee; the others
// keep their colours.
TEST_P(PanelButtonsTest, AButtonThatTheCoinsDoNotCoverLooksSwitchedOff) {
  const PanelButtonsCase& c = GetParam();
  glm::vec4 upgrade(0.0f), pay(0.0f);
  const OfficeRun run = Play(StoreFile(c.profile), OfficeScript().At(1.0, "tap Desk0").Look(1.5),
                             {.seconds = 1.5, .atEnd = [&](engine::Scene& scene) {
                                upgrade = DrawnColour(scene, "InfoUpgradeButton");
                                pay = DrawnColour(scene, "InfoPayButton");
                              }});
  ASSERT_TRUE(run.At(1.5).Shows("InfoPanel"));
  using officescene::Palette;
  EXPECT_EQ(upgrade, c.upgradeCovered ? Palette::UpgradeViolet : Palette::OutOfReach);
  EXPECT_EQ(pay, c.payCovered ? Palette::PayGreen : Palette::OutOfReach);
}

INSTANTIATE_TEST_SUITE_P(
    FeedbackScenarioTest, PanelButtonsTest,
    testing::Values(PanelButtonsCase{"NeitherCovered", kShortOfCoins, false, false},
                    // 5 coins pay a level-0 employee, exactly; 200 buy the next level.
                    PanelButtonsCase{"PayCoveredExactly", {.coins = 5, .employees = {{.morale = 3}}}, false, true},
                    PanelButtonsCase{"BothCovered", {.coins = 200, .employees = {{.morale = 3}}}, true, true},
                    PanelButtonsCase{"MotivatedHasNothingToPay", {.coins = 200, .employees = {{}}}, true, false}),
    [](const testing::TestParamInfo<PanelButtonsCase>& info) { return std::string(info.param.name); });
