// Task cards handed to employees in the real office, played through touches
// the way deskwork-sim scripts play it: the work time, the payout, the cards
// that come back, Black cards and tap-to-work.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

const std::string kTimeLine = "time is:-----------------------";

struct PayoutCase {
  const char* name;
  StoredProfile profile;
  // A colour the first card must have (a seed is looked for), or any.
  std::string type;
  // Desk0's task time as the card lands, by the card's colour, as the log writes it.
  std::map<std::string, std::string> seconds;
};

void PrintTo(const PayoutCase& c, std::ostream* out) { *out << c.name; }

class PayoutTest : public testing::TestWithParam<PayoutCase> {};

}  // namespace

// The card is dragged at 1 s, before the morale clock's first step at 1.5 s.
TEST_P(PayoutTest, ACardOnAnIdleEmployeeIsWorkedForItsTaskTimeAndPaysAtTheTickThatEndsIt) {
  const PayoutCase& c = GetParam();
  Deal deal;
  if (!c.type.empty()) {
    const std::optional<Deal> found = FindDeal(c.profile, c.type, 1.0);
    ASSERT_TRUE(found) << "no seed deals " << c.type;
    deal = *found;
  }
  const Card card = BoardAt(c.profile, 1.0, deal.seed).at(static_cast<std::size_t>(deal.card));
  ASSERT_TRUE(c.seconds.count(card.type)) << card.type;
  const std::string& seconds = c.seconds.at(card.type);
  const int drop = DropFrame(FrameAt(1.0));
  // The first work tick comes 0.2 s after the drop; the paying one ends the time.
  const int paying = drop + WorkTicks(std::stof(seconds)) * kFramesPerWorkTick;

  OfficeScript script;
  script.Look(1.0).At(1.0, "drag TaskCard" + std::to_string(deal.card) + " Desk0");
  // Each of these looks sees the frames before the one it is named after.
  for (int frame = paying - 3; frame <= paying + 3; ++frame) script.Look(FrameTime(frame + 1));
  const OfficeRun run = Play(StoreFile(c.profile), script, {.seconds = FrameTime(paying + 6), .seed = deal.seed});

  EXPECT_EQ(run.Lines("start task"), 1);
  EXPECT_EQ(run.Lines(kTimeLine + seconds), 1) << run.output;
  int paidIn = -1;
  for (int frame = paying - 3; frame <= paying + 3 && paidIn < 0; ++frame) {
    const Look& look = run.At(FrameTime(frame + 1));
    if (look.Coins() != c.profile.coins) paidIn = frame;
  }
  EXPECT_LE(std::abs(paidIn - paying), 2) << "paid in frame " << paidIn << ", due in frame " << paying;

  const Look& before = run.At(1.0);
  const Look& working = run.At(FrameTime(paying - 2));
  const Look& after = run.At(FrameTime(paying + 4));
  EXPECT_TRUE(working.Shows("Desk0Ring"));
  // The card shows the whole coins of the task's income, and pays them.
  EXPECT_EQ(static_cast<int>(working.Employee(0)["taskDoing"]["Income"].get<float>()), card.income);
  EXPECT_EQ(after.Coins(), c.profile.coins + card.income);
  EXPECT_EQ(after.Text("CoinLabel"), std::to_string(c.profile.coins + card.income));
  EXPECT_EQ(after.Text("TasksDoneLabel"), "1");
  EXPECT_EQ(after.profile["_totalTaskDone"], 1);
  EXPECT_EQ(after.Employee(0)["_totalTaskDone"], 1);
  EXPECT_EQ(after.Employee(0)["taskDoing"]["BaseTime"].get<float>(), std::stof(seconds));
  EXPECT_LE(after.Remaining(0), 0.0f);
  EXPECT_FALSE(after.Shows("Desk0Ring"));

  // The board closed up behind the card and took a new one at its end.
  const std::vector<Card> cardsBefore = before.Cards();
  const std::vector<Card> cardsAfter = after.Cards();
  ASSERT_EQ(cardsBefore.size(), 4u);
  ASSERT_EQ(cardsAfter.size(), 4u);
  EXPECT_EQ(cardsBefore[static_cast<std::size_t>(deal.card)], card);
  for (std::size_t i = 0; i + 1 < cardsBefore.size(); ++i) {
    const Card& moved = cardsBefore[i < static_cast<std::size_t>(deal.card) ? i : i + 1];
    EXPECT_EQ(cardsAfter[i].type, moved.type) << i;
    EXPECT_EQ(cardsAfter[i].income, moved.income) << i;
    EXPECT_EQ(cardsAfter[i].x, cardsBefore[i].x) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    TaskWorkScenarioTest, PayoutTest,
    testing::Values(
        // No records stored yet: the first desk's employee, hired by the roster.
        PayoutCase{"RightAfterTheTutorial", {}, "", {{"GREEN", "24"}, {"BLUE", "34"}}},
        PayoutCase{"AlrightAtLevelThree",
                   {.coins = 7, .employees = {{.level = 2, .morale = 1}}},
                   "",
                   {{"GREEN", "18.9"}, {"BLUE", "27.3"}}},
        // Red takes no time at the top level and pays at the first tick;
        // its income is drawn from 50 to 200, and only its whole coins count.
        PayoutCase{"TopLevelRed", {.coins = 7, .employees = {{.level = 8}}}, "RED", {{"RED", "0"}}},
        PayoutCase{"TopLevelBlack", {.coins = 7, .employees = {{.level = 8}}}, "BLACK", {{"BLACK", "28"}}}),
    [](const testing::TestParamInfo<PayoutCase>& info) { return std::string(info.param.name); });

namespace {

struct RefusalCase {
  const char* name;
  StoredProfile profile;
  std::string setup;  // script lines before the refused drop at 3 s
  std::string target;
  int startedTasks;       // tasks handed over by the setup
  int targetMorale = -1;  // the target's morale as the card comes, when it matters
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

}  // namespace

TEST_P(RefusalTest, ACardDroppedWhereNoEmployeeCanTakeItReturnsToItsPlace) {
  const RefusalCase& c = GetParam();
  OfficeScript script;
  if (!c.setup.empty()) script.At(1.0, c.setup);
  script.Look(3.0).At(3.0, "drag TaskCard0 " + c.target).Look(4.0);
  const OfficeRun run = Play(StoreFile(c.profile), script, {.seconds = 4.0});

  const Look& before = run.At(3.0);
  const Look& after = run.At(4.0);
  ASSERT_EQ(before.Cards().size(), 4u);
  if (c.targetMorale >= 0) {
    ASSERT_EQ(before.Employee(0)["_moralLevel"], c.targetMorale);
  }
  // The same four cards at the same places.
  EXPECT_EQ(after.Cards(), before.Cards());
  EXPECT_EQ(run.Lines("start task"), c.startedTasks);
  EXPECT_EQ(after.profile["IsMovingTask"], false);
  EXPECT_EQ(after.Coins(), c.profile.coins);
}

INSTANTIATE_TEST_SUITE_P(
    TaskWorkScenarioTest, RefusalTest,
    testing::Values(RefusalCase{"EmptyDesk", {.employees = {{}}}, "", "Desk1", 0},
                    RefusalCase{"WorkingEmployee", {.employees = {{}}}, "drag TaskCard0 Desk0", "Desk0", 1},
                    // Stored Tired: Angry 1.5 s after the start.
                    RefusalCase{"AngryEmployee", {.employees = {{.morale = 3}}}, "", "Desk0", 0, 4},
                    // The middle of the floor, in front of the desks.
                    RefusalCase{"EmptyFloor", {.employees = {{}}}, "", "Floor0Carpet", 0},
                    RefusalCase{"TheBoard", {.employees = {{}}}, "", "TaskCard3", 0}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(TaskWorkScenarioTest, ABlackCardNeedsLevelFour) {
  // Black cards come only while the best employee is at the top level.
  const StoredProfile profile{.employees = {{.level = 8}, {.level = 3}, {.level = 4}}};
  const std::optional<Deal> deal = FindDeal(profile, "BLACK", 1.0);
  ASSERT_TRUE(deal) << "no seed deals a Black card at the start";
  const std::string card = "TaskCard" + std::to_string(deal->card);

  OfficeScript script;
  script.Look(1.0).At(1.0, "drag " + card + " Desk1").Look(2.0).At(2.0, "drag " + card + " Desk2").Look(3.0);
  const OfficeRun run = Play(StoreFile(profile), script, {.seconds = 3.0, .seed = deal->seed});

  // "LVL 4" sends it back...
  EXPECT_EQ(run.At(2.0).Text("Desk1Level"), "LVL 4");
  EXPECT_EQ(run.At(2.0).Cards(), run.At(1.0).Cards());
  EXPECT_TRUE(run.At(2.0).Employee(1)["taskDoing"].is_null());
  // ...and "LVL 5" takes it: 600 s, and 5 % more now that the employee is Alright.
  EXPECT_EQ(run.At(3.0).Text("Desk2Level"), "LVL 5");
  EXPECT_EQ(run.At(3.0).Employee(2)["taskDoing"]["Color"], 6);
  EXPECT_EQ(run.Lines("level is:4"), 1);
  EXPECT_EQ(run.Lines(kTimeLine + "630"), 1);
  EXPECT_EQ(run.Lines("start task"), 1);
}

// Desk0 and Desk2 work, Desk1 works but turns Angry at 1.5 s, Desk3 idles.
// The same run with and without the press shows what the press changed.
TEST(TaskWorkScenarioTest, TapToWorkTakesASecondOffEveryRunningTaskButAnAngryEmployees) {
  const StoredProfile profile{.employees = {{}, {.morale = 3}, {}, {}}};
  const auto run = [&](bool press) {
    OfficeScript script;
    script.At(0.6, "drag TaskCard0 Desk0").At(0.85, "drag TaskCard0 Desk1").At(1.1, "drag TaskCard0 Desk2");
    script.Look(2.9);
    if (press) script.At(3.0, "tap TapToWorkButton");
    script.Look(3.5);
    return Play(StoreFile(profile), script, {.seconds = 3.5});
  };
  const OfficeRun pressed = run(true);
  const OfficeRun left = run(false);
  ASSERT_EQ(pressed.Lines("start task"), 3);
  ASSERT_EQ(pressed.At(2.9).Employee(1)["_moralLevel"], 4);

  for (const int desk : {0, 2})
    EXPECT_NEAR(left.At(3.5).Remaining(desk) - pressed.At(3.5).Remaining(desk), 1.0f, 1e-4f) << desk;
  EXPECT_EQ(pressed.At(3.5).Remaining(1), pressed.At(2.9).Remaining(1));
  EXPECT_EQ(pressed.At(3.5).Remaining(1), left.At(3.5).Remaining(1));
  EXPECT_TRUE(pressed.At(3.5).Employee(3)["taskDoing"].is_null());
}
