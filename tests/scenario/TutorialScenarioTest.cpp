// The first launch's tutorial in the real office scene, played through
// touches as a new player plays it: each step is looked at on the screen
// (its card and hand, and what the step shows and keeps hidden) before the
// player does what the card asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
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
  const auto between = [](int value, int a, int b) {
    return value >= std::min(a, b) - 2 && value <= std::max(a, b) + 2;
  };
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
  ExpectHandBetween(task, "Task", PointOf(task, "TutorialTaskHandStart"), PointOf(task, "TutorialFirstDeskPoint"));

  // While the first task runs: no card, and the board holds the next tasks.
  const Look& working = run.At(3.0);
  ExpectOnlyCard(working, "");
  ExpectShown(working, {"Desk0Ring", "TaskCard0"}, {"Desk1"});

  const Look& hire = run.At(6.0);
  ExpectOnlyCard(hire, "Hire");
  EXPECT_EQ(hire.Coins(), 100);
  EXPECT_EQ(hire.Text("Desk1HirePrice"), "100");
  ExpectShown(hire, {"Desk1", "Desk1EmptyDesk"}, {"Desk2", "BuyItem0", "PayAllButton", "TouchCamera"});
  ExpectHandRisingTo(hire, "Hire", "TutorialSecondDeskPoint", 100);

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
  ExpectHandRisingTo(info, "Info", "TutorialSecondDeskPoint", 100);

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

namespace {

struct Screen {
  int width;
  int height;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.width << "x" << screen.height; }

class PointingTest : public testing::TestWithParam<Screen> {};

// A step with a hand, and where its looks are taken: a frame-by-frame
// window over one whole stroke of the hand.
struct Pointing {
  std::string step;
  std::string target;
  double from;
  double to;
};

// What a step's card must leave in sight besides its target: the morale
// bubbles of the team that the pay-all card says is tired, and the coins
// that the work cards promise.
const std::regex kMoraleBubble("^Desk[0-9]MoraleBubble$");
const std::regex kPayoutCoins("^Desk[0-9](Payout|Coin[0-9]|PayoutText)$");

bool Overlap(const LayoutBox& a, const LayoutBox& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const Point& point, const LayoutBox& box) {
  return point.x >= box.x && point.x <= box.x + box.w && point.y >= box.y && point.y <= box.y + box.h;
}

void LookFrameByFrame(OfficeScript& script, double from, double to) {
  for (int frame = FrameAt(from); frame <= FrameAt(to); ++frame) script.LookWithLayout(FrameTime(frame));
}

}  // namespace

// Every step's hand, on the phones we aim at: at the top of each stroke the
// fingertip lies on what the step asks the player to tap (or to drop the
// card on), and the step's card covers neither that nor what it talks about.
TEST_P(PointingTest, EachHandTouchesItsTargetAndNoCardHidesWhatItsStepIsAbout) {
  const Screen screen = GetParam();
  // The player waits a stroke or more at every step before doing what it asks.
  const std::vector<Pointing> pointings{{"Task", "Desk0", 1.6, 3.4},
                                        {"Hire", "Desk1", 6.7, 7.4},
                                        {"Upgrade", "BuyItem0", 16.4, 17.3},
                                        {"PayAll", "PayAllButton", 50.7, 51.4},
                                        {"WorkFaster", "TapToWorkButton", 58.7, 59.4},
                                        {"Info", "Desk1", 62.7, 63.4}};
  OfficeScript script;
  script.At(1.5, "tap WelcomeLetsGoButton");
  LookFrameByFrame(script, 1.6, 3.4);
  script.At(3.5, "drag TaskCard0 Desk0");
  LookFrameByFrame(script, 6.7, 7.4);
  script.At(7.5, "tap Desk1");
  script.At(8.1, "drag TaskCard0 Desk0").At(8.4, "drag TaskCard0 Desk1");
  // The work card is up while the first two tasks after the hire pay out.
  LookFrameByFrame(script, 11.0, 12.0);
  script.At(12.1, "drag TaskCard0 Desk0");
  LookFrameByFrame(script, 16.4, 17.3);
  script.At(17.5, "tap BuyItem0").At(18.5, "drag TaskCard0 Desk0").At(18.8, "drag TaskCard0 Desk1");
  LookFrameByFrame(script, 50.7, 51.4);
  script.At(51.5, "tap PayAllButton").At(52.5, "drag TaskCard0 Desk0").At(58.5, "drag TaskCard0 Desk0");
  LookFrameByFrame(script, 58.7, 59.4);
  script.At(59.5, "tap TapToWorkButton");
  LookFrameByFrame(script, 62.7, 63.4);
  script.At(63.5, "tap Desk1").Look(64.0);
  const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
  const OfficeRun run = Play(StoreFile::FirstLaunch(), script, {.seconds = 64.0, .size = size});
  ASSERT_EQ(run.looks.back().profile["_isTutorialDone"], true) << "the tutorial did not play through";

  for (const Pointing& pointing : pointings) {
    const std::string hand = "Tutorial" + pointing.step + "Hand";
    // The fingertip (the picture's top left corner) nearest the target's point.
    std::optional<Point> top;
    std::optional<LayoutBox> target;
    int nearest = 0;
    for (const Look& look : run.looks) {
      if (look.time < pointing.from - 1e-6 || look.time > pointing.to + 1e-6) continue;
      if (!look.layout.count(hand) || !look.layout.count(pointing.target)) continue;
      const LayoutBox& box = look.layout.at(hand);
      const Point tip{box.x, box.y};
      const UiLine& aim = look.ui.at(pointing.target);
      const int distance = std::abs(tip.x - aim.x) + std::abs(tip.y - aim.y);
      if (!top || distance < nearest) {
        top = tip;
        target = look.layout.at(pointing.target);
        nearest = distance;
      }
    }
    ASSERT_TRUE(top) << pointing.step << ": the hand or its target never showed";
    EXPECT_TRUE(Inside(*top, *target)) << pointing.step << ": at the top of its stroke the fingertip at " << top->x
                                       << "," << top->y << " lies outside " << pointing.target << " at " << target->x
                                       << "," << target->y << " " << target->w << "x" << target->h;
  }

  // Every card against its target, and the pay-all and work cards against
  // the bubbles and coins, in every look that shows them together.
  std::map<std::string, std::string> targets{{"Task", "Desk0"},
                                             {"Hire", "Desk1"},
                                             {"Upgrade", "BuyItem0"},
                                             {"PayAll", "PayAllButton"},
                                             {"WorkFaster", "TapToWorkButton"},
                                             {"Info", "Desk1"}};
  std::map<std::string, int> seen;
  for (const Look& look : run.looks)
    for (const std::string& step : kCards) {
      const std::string card = "Tutorial" + step + "Panel";
      if (!look.layout.count(card)) continue;
      ++seen[step];
      const LayoutBox& box = look.layout.at(card);
      for (const auto& [name, other] : look.layout) {
        const bool covered = (targets.count(step) && name == targets.at(step)) ||
                             (step == "PayAll" && std::regex_match(name, kMoraleBubble)) ||
                             ((step == "Work" || step == "WorkFaster") && std::regex_match(name, kPayoutCoins));
        EXPECT_FALSE(covered && Overlap(box, other)) << look.time << " s: the " << step << " card hides " << name;
      }
    }
  for (const char* step : {"Task", "Hire", "Work", "Upgrade", "PayAll", "WorkFaster", "Info"})
    EXPECT_GT(seen[step], 0) << "no look showed the " << step << " card";
}

INSTANTIATE_TEST_SUITE_P(TutorialScenarioTest, PointingTest,
                         testing::Values(Screen{360, 800}, Screen{390, 844}, Screen{412, 915}, Screen{1080, 1920},
                                         Screen{1080, 2160}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
