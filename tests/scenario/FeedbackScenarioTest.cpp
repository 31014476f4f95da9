// The cues that answer the player in the real office: "+N" over a desk that
// pays out, a refused card that flies back shaking while the desk's plate
// flashes, and a price that shakes when it cannot be paid. They only show:
// coins, cards and the save stay as the rules leave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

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

TEST(FeedbackScenarioTest, APayoutRaisesItsCoinsOverTheDeskAndTheCounterCountsUpToThem) {
  // Right after the tutorial the first card is Green (24 s) or Blue (34 s).
  const StoredProfile profile{};
  const Card card = BoardAt(profile, 1.0).at(0);
  const float seconds = card.type == "GREEN" ? 24.0f : 34.0f;
  const int paying = DropFrame(FrameAt(1.0)) + WorkTicks(seconds) * kFramesPerWorkTick;

  OfficeScript script;
  script.At(1.0, "drag TaskCard0 Desk0").Look(FrameTime(paying - 2));
  script.Look(FrameTime(paying + 6)).Look(FrameTime(paying + 40)).Look(FrameTime(paying + 90));
  const OfficeRun run = Play(StoreFile(profile), script, {.seconds = FrameTime(paying + 90)});

  EXPECT_FALSE(run.At(FrameTime(paying - 2)).Shows("Desk0PayoutText"));
  const Look& paid = run.At(FrameTime(paying + 6));
  ASSERT_EQ(paid.Coins(), card.income);
  EXPECT_EQ(paid.Text("Desk0PayoutText"), "+" + std::to_string(card.income));
  // The balance's label has the new balance at once; the number shown
  // counts up to it over half a second.
  EXPECT_EQ(paid.Text("CoinLabel"), std::to_string(card.income));
  EXPECT_LT(std::stoi(paid.Text("CoinCount")), card.income);
  EXPECT_EQ(run.At(FrameTime(paying + 40)).Text("CoinCount"), std::to_string(card.income));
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
