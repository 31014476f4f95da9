// The board read without its colours: every card shows its colour's shape
// beside its name, and a card sent back for its colour (a Black card on a
// desk below level 5) gets the refusal cue that any refused card gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "scenario/OfficeRun.h"

using namespace scenario;

TEST(CardShapeScenarioTest, EveryCardShowsItsShapeBesideItsName) {
  const OfficeRun run = Play(StoreFile({.employees = {{}}}), OfficeScript().Look(1.0), {.seconds = 1.0});
  const std::vector<Card> cards = run.At(1.0).Cards();
  ASSERT_FALSE(cards.empty());
  for (std::size_t card = 0; card < cards.size(); ++card) {
    const std::string name = "TaskCard" + std::to_string(card);
    ASSERT_TRUE(run.At(1.0).Shows(name + "Shape")) << name;
    const UiLine& shape = run.At(1.0).ui.at(name + "Shape");
    const UiLine& type = run.At(1.0).ui.at(name + "Type");
    EXPECT_LT(shape.x, type.x) << name << ": the shape comes before the name";
    EXPECT_NEAR(shape.y, type.y, 2) << name;
  }
}

TEST(CardShapeScenarioTest, ABlackCardRefusedForItsColourShakesTheDesksLevelAsAnyRefusalDoes) {
  const StoredProfile profile{.employees = {{.level = 8}, {.level = 3}}};
  const std::optional<Deal> deal = FindDeal(profile, "BLACK", 1.0);
  ASSERT_TRUE(deal) << "no seed deals a Black card at the start";
  const int drop = DropFrame(FrameAt(1.0));
  OfficeScript script;
  script.Look(0.9).At(1.0, "drag TaskCard" + std::to_string(deal->card) + " Desk1");
  std::vector<double> after;
  for (int frame = drop + 1; frame <= drop + 20; ++frame) script.Look(after.emplace_back(FrameTime(frame)));
  const OfficeRun run = Play(StoreFile(profile), script, {.seconds = 1.6, .seed = deal->seed});

  const int rest = run.At(0.9).ui.at("Desk1Level").x;
  int swing = 0;
  for (const double at : after) swing = std::max(swing, std::abs(run.At(at).ui.at("Desk1Level").x - rest));
  EXPECT_GE(swing, 2) << "the desk's level did not shake";
  EXPECT_TRUE(run.At(after.back()).Employee(1)["taskDoing"].is_null());
}
