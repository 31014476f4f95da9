// The first launch's tutorial in the real office scene, played through
// touches as a new player plays it: each step is looked at on the screen
// (its card and hand, and what the step shows and keeps hidden) before the
// player does what the card asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

// The steps' cards in the order a player meets them, and the steps that
// point with a hand.
const std::vector<std::string> kCards{"Welcome", "Task",       "Hire", "Work",           "Upgrade",
                                      "PayAll",  "WorkFaster", "Info", "UpgradeEmployee"};
const std::vector<std::string> kHands{"Task", "Hire", "Upgrade", "PayAll", "WorkFaster", "Info"};

// The hand's picture is 130 pixels square with its fingertip at the top
// left corner; dump-ui reports its centre.
constexpr int kFingertipToCentre = 65;

// This step's card (and its hand, where it has one) is shown, every other
// step's card and hand is not; an empty step shows none.
void ExpectOnlyCard(const Look& look, const std::string& step) {
  for (const std::string& card : kCards)
    EXPECT_EQ(look.Shows("Tutorial" + card + "Panel"), card == step) << look.time << " s: card " << card;
  for (const std::string& hand : kHands)
    EXPECT_EQ(look.Shows("Tutorial" + hand + "Hand"), hand == step) << look.time << " s: hand " << hand;
}

void ExpectShown(const Look& look, const std::vector<std::string>& shown, const std::vector<std::string>& hidden) {
  for (const std::string& name : shown) EXPECT_TRUE(look.Shows(name)) << look.time << " s: " << name;
  for (const std::string& name : hidden) EXPECT_FALSE(look.Shows(name)) << look.time << " s: " << name;
}

struct Point {
  int x = 0;
  int y = 0;
};

Point PointOf(const Look& look, const std::string& name) {
  if (!look.Shows(name)) {
    ADD_FAILURE() << look.time << " s: " << name << " is not shown";
    return {};
  }
  const UiLine& line = look.ui.at(name);
  return {line.x, line.y};
}

// The step's hand is on its way from `from` to the target `to`: its
// fingertip lies on the screen between the two.
void ExpectHandBetween(const Look& look, const std::string& step, Point from, Point to) {
  const Point centre = PointOf(look, "Tutorial" + step + "Hand");
  const Point tip{centre.x - kFingertipToCentre, centre.y - kFingertipToCentre};
  const auto between = [](int value, int a, int b) { return value >= std::min(a, b) - 2 && value <= std::max(a, b) + 2; };
  EXPECT_TRUE(between(tip.x, from.x, to.x) && between(tip.y, from.y, to.y))
      << look.time << " s: the " << step << " hand's fingertip at " << tip.x << "," << tip.y << " is not between "
      << from.x << "," << from.y << " and " << to.x << "," << to.y;
}

// The hands that rise to their target set out this far below it.
void ExpectHandRisingTo(const Look& look, const std::string& step, const std::string& target, int rise) {
  const Point to = PointOf(look, target);
  ExpectHandBetween(look, step, {to.x, to.y + rise}, to);
}

// Through the first five steps: the welcome, the first task onto the first
// employee (its 3 seconds pay 100), the hire at the second desk, three tasks
// for 60 coins, and the upgrade card coming up a second after the 50th coin.
void PlayToTheUpgradeStep(OfficeScript& script) {
  script.Look(1.0).At(1.5, "tap WelcomeLetsGoButton");
  script.Look(2.0).At(2.0, "drag TaskCard0 Desk0");
  script.Look(3.0);
  script.Look(6.0).At(6.0, "tap Desk1");
  script.Look(6.5).At(6.6, "drag TaskCard0 Desk0").At(6.9, "drag TaskCard0 Desk1").At(10.6, "drag TaskCard0 Desk0");
  // A pinch that the held camera must not follow.
  script.At(12.0, "pinch Desk0 1.5");
  script.Look(15.5);
}

}  // namespace

TEST(TutorialScenarioTest, AFreshProfilePlaysEveryStepByTouchAndTheEndStoresTheProfile) {
  const StoreFile store = StoreFile::FirstLaunch();
  OfficeScript script;
  PlayToTheUpgradeStep(script);
  script.At(16.0, "tap BuyItem0").Look(16.5);
  script.At(17.0, "drag TaskCard0 Desk0").At(17.3, "drag TaskCard0 Desk1");
  // The pay-all card comes 33 seconds after the purchase.
  script.Look(49.6).At(50.0, "tap PayAllButton").Look(50.5);
  // The first task of the work-faster step takes 5 seconds, the next one 20
  // and brings up the tap-to-work card.
  script.At(51.0, "drag TaskCard0 Desk0").At(57.0, "drag TaskCard0 Desk0").Look(57.5);
  script.At(58.0, "tap TapToWorkButton").Look(58.5);
  // The information card comes 3 seconds later. The player keeps the second
  // employee busy meanwhile: its second task of the step brings tap-to-work
  // back just before the tap that ends the tutorial.
  script.At(59.0, "drag TaskCard0 Desk1").Look(61.5).At(65.0, "drag TaskCard0 Desk1");
  script.At(66.0, "tap Desk1").Look(66.5);
  script.At(67.0, "tap InfoCloseButton").Look(67.5).Look(68.5).At(69.0, "quit");
  const OfficeRun run = Play(store, script, {.seconds = 70.0});

  // Everything a new player has no use for yet.
  const std::vector<std::string> laterControls{"PayAllButton", "TapToWorkButton", "SettingsButton", "Desk2",
                                               "BuyItem1",     "BuyItem2",        "TouchCamera"};

  const Look& welcome = run.At(1.0);
  ExpectOnlyCard(welcome, "Welcome");
  ExpectShown(welcome, {"WelcomeLetsGoButton", "Desk0", "TaskCard0"}, {"Desk1", "BuyItem0", "BuyItem0Spot"});
  ExpectShown(welcome, {}, laterControls);
  // One scripted card.
  ASSERT_EQ(welcome.Cards().size(), 1u);
  EXPECT_EQ(welcome.Cards()[0].type, "GREEN");
  EXPECT_EQ(welcome.Cards()[0].income, 100);

  const Look& task = run.At(2.0);
  ExpectOnlyCard(task, "Task");
  ExpectHandBetween(task, "Task", PointOf(task, "TutorialTaskHandStart"), PointOf(task, "Desk0Spot"));

  // While the first task runs: no card, and the board holds the next tasks.
  const Look& working = run.At(3.0);
  ExpectOnlyCard(working, "");
  ExpectShown(working, {"Desk0Ring", "TaskCard0"}, {"Desk1"});

  const Look& hire = run.At(6.0);
  ExpectOnlyCard(hire, "Hire");
  EXPECT_EQ(hire.Coins(), 100);
  EXPECT_EQ(hire.Text("Desk1HirePrice"), "100");
  ExpectShown(hire, {"Desk1", "Desk1EmptyDesk"}, {"Desk2", "BuyItem0", "PayAllButton", "TouchCamera"});
  ExpectHandRisingTo(hire, "Hire", "Desk1Spot", 100);

  const Look& work = run.At(6.5);
  ExpectOnlyCard(work, "Work");
  EXPECT_EQ(work.Coins(), 0);
  EXPECT_EQ(work.Employee(1)["_isHired"], true);
  ExpectShown(work, {"Desk1Workstation"}, {"Desk1EmptyDesk", "BuyItem0"});

  const Look& upgrade = run.At(15.5);
  ExpectOnlyCard(upgrade, "Upgrade");
  EXPECT_EQ(upgrade.Coins(), 60);
  EXPECT_EQ(upgrade.Text("BuyItem0Price"), "50");
  ExpectShown(upgrade, {"BuyItem0"}, laterControls);
  ExpectHandRisingTo(upgrade, "Upgrade", "BuyItem0", 100);
  // The camera held still through the pinch.
  EXPECT_EQ(PointOf(upgrade, "Desk0").x, PointOf(work, "Desk0").x);
  EXPECT_EQ(PointOf(upgrade, "Desk0").y, PointOf(work, "Desk0").y);

  const Look& bought = run.At(16.5);
  ExpectOnlyCard(bought, "");
  EXPECT_EQ(bought.Coins(), 10);
  EXPECT_EQ(bought.profile["_officeUpgradeBought"][0], true);
  ExpectShown(bought, {"BuyItem0Model0"}, {"PayAllButton"});

  const Look& payAll = run.At(49.6);
  ExpectOnlyCard(payAll, "PayAll");
  ExpectShown(payAll, {"PayAllButton"}, {"TapToWorkButton", "SettingsButton", "Desk2", "TouchCamera"});
  ExpectHandRisingTo(payAll, "PayAll", "PayAllButton", 70);
  // The card says the team is tired: morale has fallen meanwhile.
  EXPECT_GT(payAll.Employee(0)["_moralLevel"].get<int>(), 0);

  const Look& paid = run.At(50.5);
  ExpectOnlyCard(paid, "");
  EXPECT_EQ(paid.Coins(), payAll.Coins() - std::stoi(payAll.Text("PayAllCostLabel")));
  EXPECT_EQ(paid.Employee(0)["_moralLevel"], 0);

  const Look& workFaster = run.At(57.5);
  ExpectOnlyCard(workFaster, "WorkFaster");
  ExpectShown(workFaster, {"TapToWorkButton", "PayAllButton"}, {"SettingsButton", "Desk2", "TouchCamera"});
  ExpectHandRisingTo(workFaster, "WorkFaster", "TapToWorkButton", 70);

  ExpectOnlyCard(run.At(58.5), "");

  const Look& info = run.At(61.5);
  ExpectOnlyCard(info, "Info");
  ExpectShown(info, {}, {"InfoPanel", "SettingsButton", "Desk2", "TouchCamera"});
  ExpectHandRisingTo(info, "Info", "Desk1Spot", 100);

  // The tap ends the tutorial: the employee's panel opens under the closing
  // hint, and the camera is free again.
  const Look& hint = run.At(66.5);
  ExpectOnlyCard(hint, "UpgradeEmployee");
  ExpectShown(hint, {"InfoPanel", "TouchCamera"}, {"SettingsButton", "Desk2"});
  EXPECT_EQ(hint.profile["_isTutorialDone"], true);

  // Closing the panel hides the hint and a second later shows the whole floor.
  ExpectOnlyCard(run.At(67.5), "");
  ExpectShown(run.At(67.5), {}, {"InfoPanel", "SettingsButton"});
  const Look& everything = run.At(68.5);
  ExpectOnlyCard(everything, "");
  ExpectShown(everything, laterControls, {});
  ExpectShown(everything, {"Desk0", "Desk1", "BuyItem0"}, {"Desk3"});

  // The store holds the profile the tutorial leaves.
  const nlohmann::json profile = store.Saved();
  ASSERT_TRUE(profile.is_object());
  EXPECT_EQ(profile["_isTutorialDone"], true);
  for (const char* key : {"_coin", "_officeLevel", "_officeFloor", "_totalTaskDone", "_officeUpgradeBought"})
    EXPECT_EQ(profile[key], everything.profile[key]) << key;
  EXPECT_EQ(profile["_officeLevel"], 1);
  for (int desk = 0; desk < 9; ++desk) {
    EXPECT_EQ(profile["_employees"][desk]["_isHired"], desk < 2) << "Desk" << desk;
    EXPECT_EQ(profile["_employees"][desk]["_level"], 0) << "Desk" << desk;
  }
}

TEST(TutorialScenarioTest, QuittingInTheUpgradeStepStoresNothingAndTheNextLaunchWelcomesAgain) {
  const StoreFile store = StoreFile::FirstLaunch();
  OfficeScript script;
  PlayToTheUpgradeStep(script);
  script.At(16.0, "quit");
  const OfficeRun first = Play(store, script, {.seconds = 17.0});
  ASSERT_EQ(first.Lines("quit"), 1);
  // The run got as far as the upgrade card, with an employee hired and coins earned.
  ASSERT_TRUE(first.At(15.5).Shows("TutorialUpgradePanel"));
  ASSERT_EQ(first.At(15.5).Coins(), 60);
  EXPECT_FALSE(store.Read().contains("Profile")) << store.Read().dump();

  const OfficeRun again = Play(store, OfficeScript().Look(1.0), {.seconds = 1.0, .clock = "2024-05-01T09:30:16"});
  const Look& welcome = again.At(1.0);
  ExpectOnlyCard(welcome, "Welcome");
  ExpectShown(welcome, {"Desk0"}, {"Desk1", "BuyItem0", "PayAllButton", "TouchCamera"});
  EXPECT_EQ(welcome.Coins(), 0);
  EXPECT_EQ(welcome.Text("CoinLabel"), "0");
  EXPECT_EQ(welcome.Employee(0)["_isHired"], true);
  EXPECT_EQ(welcome.Employee(1)["_isHired"], false);
  EXPECT_EQ(welcome.profile["_officeLevel"], 0);
}

TEST(TutorialScenarioTest, AStepsCardShowsOverTheOpenFloorFromItsFirstFrame) {
  // The hire card comes with the first task's payout, a little after 5 s.
  // On a tall phone the room, and the card with it, sits lower than on the
  // reference screen: the card must not show a frame at the reference place.
  OfficeScript script;
  script.At(1.5, "tap WelcomeLetsGoButton").At(2.0, "drag TaskCard0 Desk0");
  for (int frame = FrameAt(4.6); frame <= FrameAt(6.0); ++frame) script.LookWithLayout(FrameTime(frame));
  const OfficeRun run = Play(StoreFile::FirstLaunch(), script, {.seconds = 6.0, .size = "360x800"});

  std::vector<LayoutBox> shown;
  for (const Look& look : run.looks)
    if (look.layout.count("TutorialHirePanel")) shown.push_back(look.layout.at("TutorialHirePanel"));
  ASSERT_GT(shown.size(), 2u) << "the hire card never came";
  for (const LayoutBox& box : shown) EXPECT_EQ(box.y, shown.back().y) << "the card jumped after it showed";
}
