// What the player sees of morale in the real office: the bubble over a
// Tired or Angry employee, the badge on the pay-all button while anyone
// needs paying, and the information panel's face, level and mood.
#include <gtest/gtest.h>

#include "scenario/OfficeRun.h"

using namespace scenario;

TEST(MoraleCueScenarioTest, TiredAndAngryEmployeesShowABubbleAndThePayAllButtonABadgeUntilPaid) {
  // Stored Alright and Normal: each drops a state 1.5 s after the start, to
  // Normal and Tired.
  const StoredProfile profile{.coins = 100, .employees = {{.morale = 1}, {.morale = 2}}};
  OfficeScript script;
  script.Look(1.4).Look(1.6).At(2.0, "tap PayAllButton").Look(2.1);
  const OfficeRun run = Play(StoreFile(profile), script, {.seconds = 2.1});

  const Look& before = run.At(1.4);
  for (const char* bubble : {"Desk0MoraleBubble", "Desk1MoraleBubble"}) EXPECT_FALSE(before.Shows(bubble)) << bubble;
  EXPECT_FALSE(before.Shows("PayAllAlert"));

  const Look& worse = run.At(1.6);
  EXPECT_EQ(worse.Employee(1)["_moralLevel"], 3);
  EXPECT_FALSE(worse.Shows("Desk0MoraleBubble"));  // Normal
  EXPECT_TRUE(worse.Shows("Desk1MoraleBubble"));   // Tired
  EXPECT_TRUE(worse.Shows("PayAllAlert"));

  const Look& paid = run.At(2.1);
  EXPECT_EQ(paid.Coins(), 100 - 2 * 5);
  for (const char* bubble : {"Desk0MoraleBubble", "Desk1MoraleBubble"}) EXPECT_FALSE(paid.Shows(bubble)) << bubble;
  EXPECT_FALSE(paid.Shows("PayAllAlert"));
}

TEST(MoraleCueScenarioTest, OnlyHiredEmployeesShowTheirMood) {
  // A stored unhired record keeps whatever morale it was saved with; an
  // Angry employee stays Angry until paid.
  const StoredProfile profile{.employees = {{}, {.morale = 4, .hired = false}}};
  const OfficeRun alone = Play(StoreFile(profile), OfficeScript().Look(2.0), {.seconds = 2.0});
  EXPECT_FALSE(alone.At(2.0).Shows("Desk1MoraleBubble"));
  EXPECT_FALSE(alone.At(2.0).Shows("PayAllAlert"));

  const StoredProfile angry{.employees = {{}, {.morale = 4, .hired = false}, {.morale = 4}}};
  const OfficeRun run = Play(StoreFile(angry), OfficeScript().Look(0.6).Look(2.0), {.seconds = 2.0});
  for (const double at : {0.6, 2.0}) {
    EXPECT_TRUE(run.At(at).Shows("Desk2MoraleBubble")) << at;
    EXPECT_TRUE(run.At(at).Shows("PayAllAlert")) << at;
  }
}

TEST(MoraleCueScenarioTest, TheInformationPanelShowsTheLevelAndTheMoodOfAnEmployeeWhoNeverWorked) {
  // Stored Tired at level 3, never given a task: Angry 1.5 s after the start.
  const StoredProfile profile{.coins = 100, .employees = {{.level = 2, .morale = 3}}};
  OfficeScript script;
  script.At(2.0, "tap Desk0").Look(2.2).At(2.5, "tap InfoPayButton").Look(2.7);
  const OfficeRun run = Play(StoreFile(profile), script, {.seconds = 2.7});

  const Look& open = run.At(2.2);
  ASSERT_TRUE(open.Shows("InfoPanel"));
  EXPECT_TRUE(open.Shows("InfoPortrait"));
  EXPECT_EQ(open.Text("InfoLevelLabel"), "LVL 3");
  EXPECT_EQ(open.Text("InfoMoraleLabel"), "Angry");
  // Paying cheers the employee up, and the panel says so at once.
  EXPECT_EQ(run.At(2.7).Employee(0)["_moralLevel"], 0);
  EXPECT_EQ(run.At(2.7).Text("InfoMoraleLabel"), "Motivated");
}
