// What a screen reader hears in the real office: the announcements the game
// makes of what the screen shows, at most one a second with what comes
// between merged into the next, as the "announce: " lines of the run.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

std::vector<std::string> Announced(const OfficeRun& run) {
  std::vector<std::string> said;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("announce: ")) said.push_back(line.substr(10));
  return said;
}

}  // namespace

TEST(AnnouncementScenarioTest, APayoutSaysTheCoinsItBroughtAndTheCoinsInAll) {
  const StoreFile store({.coins = 4791, .employees = {{}}});
  // The seed's first card is a blue task of 34 s.
  const OfficeRun run =
      Play(store, OfficeScript().At(1.0, "drag TaskCard0 Desk0").Look(40.0), {.seconds = 40.0, .announce = true});
  const int coins = run.At(40.0).Coins();
  ASSERT_GT(coins, 4791);
  const std::string all = std::to_string(coins);
  EXPECT_EQ(Announced(run), std::vector<std::string>{"+" + std::to_string(coins - 4791) + " coins, " +
                                                     all.substr(0, 1) + "," + all.substr(1) + " in all"});
}

TEST(AnnouncementScenarioTest, RefusalsAndPurchasesAreSaidAtMostOnceASecondMerged) {
  // 60 coins: the furniture's 50 are there, the hire's 100 are not.
  OfficeScript script;
  script.At(1.0, "tap Desk1").At(1.3, "tap BuyItem0").At(1.5, "tap Desk1").At(1.6, "tap Desk1").At(3.0, "tap Desk1");
  const OfficeRun run = Play(StoreFile({.coins = 60, .employees = {{}}}), script, {.seconds = 3.5, .announce = true});
  // The furniture leaves 10 coins, 90 short of the hire.
  EXPECT_EQ(Announced(run), (std::vector<std::string>{"Not enough coins: 40 more needed",
                                                      "Furniture bought. Not enough coins: 90 more needed",
                                                      "Not enough coins: 90 more needed"}));
}

TEST(AnnouncementScenarioTest, TheEmployeePanelsRefusedUpgradeIsSaid) {
  const OfficeRun run =
      Play(StoreFile({.coins = 0, .employees = {{}}}),
           OfficeScript().At(1.0, "tap Desk0").At(1.3, "tap InfoUpgradeButton"), {.seconds = 2.0, .announce = true});
  ASSERT_EQ(Announced(run).size(), 1u);
  EXPECT_TRUE(Announced(run)[0].starts_with("Not enough coins: ")) << Announced(run)[0];
}

TEST(AnnouncementScenarioTest, AnEmployeeTurningTiredOrAngryIsSaid) {
  // Stored Tired; a card at 1 s turns them Angry at 1.5 s.
  const OfficeRun run = Play(StoreFile({.coins = 1000, .employees = {{.morale = 3}}}),
                             OfficeScript().At(1.0, "drag TaskCard0 Desk0"), {.seconds = 3.0, .announce = true});
  EXPECT_EQ(Announced(run),
            (std::vector<std::string>{"The employee at desk 1 is Tired", "The employee at desk 1 is Angry"}));
}

TEST(AnnouncementScenarioTest, TheTutorialsCardsAndTheWelcomeBackAreReadAsTheyOpen) {
  const OfficeRun tutorial =
      Play(StoreFile::FirstLaunch(), OfficeScript().At(1.0, "key Enter"), {.seconds = 2.5, .announce = true});
  EXPECT_EQ(
      Announced(tutorial),
      (std::vector<std::string>{"Welcome to your new office! Give your team tasks, earn coins and grow the company.",
                                "Drag a task card from the board onto your employee."}));

  const OfficeRun back = Play(
      StoreFile(
          {.coins = 10, .employees = {{}}, .totalIncomeInLastPlay = 50000, .lastTimeInGame = "2024-05-01T07:30:00"}),
      OfficeScript().Look(1.0), {.seconds = 1.5, .announce = true});
  ASSERT_EQ(Announced(back).size(), 1u);
  EXPECT_EQ(Announced(back)[0], "Welcome back! While you were away, your team earned " +
                                    back.At(1.0).Text("OfflineIncomeAmount") + " " +
                                    back.At(1.0).Text("OfflineIncomeAway"));
}
