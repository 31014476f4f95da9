// The touch camera over the real office, played through touches: one finger
// pans inside the office's box, two fingers pinch between the nearest and the
// farthest view, the view holds still through the tutorial, and the touch
// that ends a pan is no tap on an employee.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/scene/OfficeLayout.h"
#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

// The rig that the touch camera moves sits at the origin at start-up; the
// camera hangs from it at the layout's place, so the rig's position (the
// one the box is about) is the camera's less that place.
glm::vec3 Rig(const Look& look) { return look.camera - officescene::OfficeLayout::CameraPosition; }

// Off the board, the HUD and every panel: the floor between the desks.
const std::string kAcrossTheFloorRight = "drag-at 300 900 800 900";
const std::string kAcrossTheFloorLeft = "drag-at 800 900 300 900";
const std::string kDownTheFloor = "drag-at 540 700 540 1200";
const std::string kUpTheFloor = "drag-at 540 1200 540 700";
// Three more than it takes to reach any bound from the start.
constexpr int kFarDrags = 8;

constexpr float kExact = 1e-4f;

const StoredProfile kOffice{.coins = 0, .employees = {{}}};

struct PanCase {
  const char* name;
  std::string drag;
  // The rig's bound the drags end on, on x or on z; the other stays at 0.
  bool onX;
  float bound;
};

void PrintTo(const PanCase& c, std::ostream* out) { *out << c.name; }

class PanBoundTest : public testing::TestWithParam<PanCase> {};

}  // namespace

TEST_P(PanBoundTest, DraggingFarPastAnEdgeStopsTheViewAtTheBound) {
  const PanCase& c = GetParam();
  OfficeScript script;
  script.Look(1.0).At(1.0, c.drag).Look(1.0);
  for (int drag = 1; drag < kFarDrags; ++drag) script.At(1.0, c.drag);
  script.Look(1.0);
  const OfficeRun run = Play(StoreFile(kOffice), script, {.seconds = 6.0});
  ASSERT_EQ(run.looks.size(), 3u);

  const glm::vec3 start = Rig(run.looks[0]);
  const glm::vec3 once = Rig(run.looks[1]);
  const glm::vec3 end = Rig(run.looks[2]);
  EXPECT_NEAR(start.x, 0.0f, kExact);
  EXPECT_NEAR(start.z, 0.0f, kExact);
  // One drag moves the view part of the way, toward the bound.
  const float moved = c.onX ? once.x : once.z;
  EXPECT_GT(moved * c.bound, 1.0f) << moved;
  EXPECT_LT(moved * c.bound, c.bound * c.bound) << moved;

  EXPECT_NEAR(c.onX ? end.x : end.z, c.bound, kExact);
  EXPECT_NEAR(c.onX ? end.z : end.x, 0.0f, kExact);
  EXPECT_NEAR(end.y, 0.0f, kExact);  // a pan never changes the height
  // The finger is off the glass again: the next tap is a tap.
  EXPECT_EQ(run.looks[2].profile["IsScrolling"], false);
}

INSTANTIATE_TEST_SUITE_P(CameraScenarioTest, PanBoundTest,
                         testing::Values(PanCase{"FingerRightStopsAtLeftBound", kAcrossTheFloorRight, true, -9.0f},
                                         PanCase{"FingerLeftStopsAtRightBound", kAcrossTheFloorLeft, true, 9.0f},
                                         PanCase{"FingerDownStopsAtFarBound", kDownTheFloor, false, -8.0f},
                                         PanCase{"FingerUpStopsAtNearBound", kUpTheFloor, false, 12.0f}),
                         [](const testing::TestParamInfo<PanCase>& info) { return std::string(info.param.name); });

namespace {

struct PinchCase {
  const char* name;
  std::string factor;
  // The height after the first pinch, and after many, once the fingers are up.
  float afterOne;
  float rest;
  // The first finger pans as well: spreading, it goes left and the view
  // right; closing, the other way.
  float panSign;
};

void PrintTo(const PinchCase& c, std::ostream* out) { *out << c.name; }

class PinchBoundTest : public testing::TestWithParam<PinchCase> {};

}  // namespace

// The rig is always where the camera looks, so a pinch on it is at the
// middle of the screen however far the view has moved. A pinch is 14 frames:
// the fingers land, spread (or close) over 12 frames and lift; landing and
// lifting frames see still fingers, which take the view up like closing ones.
TEST_P(PinchBoundTest, PinchingFarStopsTheHeightAtTheBound) {
  const PinchCase& c = GetParam();
  const std::string pinch = "pinch CameraRig " + c.factor;
  OfficeScript script;
  script.At(1.0, pinch).Look(1.0);
  for (int more = 1; more < kFarDrags; ++more) script.At(1.0, pinch);
  script.Look(1.0);
  const OfficeRun run = Play(StoreFile(kOffice), script, {.seconds = 6.0});
  ASSERT_EQ(run.looks.size(), 2u);

  EXPECT_NEAR(Rig(run.looks[0]).y, c.afterOne, 1e-3f);
  EXPECT_GT(Rig(run.looks[0]).x * c.panSign, 0.1f);
  EXPECT_NEAR(Rig(run.looks[1]).y, c.rest, kExact);
  EXPECT_EQ(run.LinesStartingWith("pinch:"), 14 * kFarDrags);
}

INSTANTIATE_TEST_SUITE_P(CameraScenarioTest, PinchBoundTest,
                         testing::Values(
                             // 12 frames down by 0.2, two up by 0.2. The last spreading
                             // frame ends on the bound at -7; the lifting frame then
                             // takes the view one step up again.
                             PinchCase{"SpreadingStopsAtTheNearest", "3", -2.0f, -6.8f, 1.0f},
                             // 14 frames up by 0.2; the lifting one is held at the bound too.
                             PinchCase{"ClosingStopsAtTheFarthest", "0.3", 2.8f, 3.0f, -1.0f}),
                         [](const testing::TestParamInfo<PinchCase>& info) { return std::string(info.param.name); });

TEST(CameraScenarioTest, TheViewHoldsStillThroughTheTutorial) {
  OfficeScript script;
  script.At(0.6, "tap WelcomeLetsGoButton").Look(1.0);
  script.At(1.0, kAcrossTheFloorRight).At(1.0, kDownTheFloor).At(1.0, "pinch CameraRig 3").Look(1.0);
  const OfficeRun run = Play(StoreFile::FirstLaunch(), script, {.seconds = 3.0});
  ASSERT_EQ(run.looks.size(), 2u);
  ASSERT_TRUE(run.looks[0].Shows("TutorialTaskPanel"));  // the tutorial's second step

  for (const Look& look : run.looks) {
    EXPECT_NEAR(Rig(look).x, 0.0f, kExact);
    EXPECT_NEAR(Rig(look).y, 0.0f, kExact);
    EXPECT_NEAR(Rig(look).z, 0.0f, kExact);
    EXPECT_EQ(look.profile["IsScrolling"], false);
  }
  EXPECT_EQ(run.LinesStartingWith("pinch:"), 0);
}

TEST(CameraScenarioTest, ACardDraggedOverTheFloorLeavesTheViewWhereItIs) {
  const OfficeRun run = Play(StoreFile(kOffice), OfficeScript().At(1.0, "drag-at 143 1746 540 800").Look(1.0),
                             {.seconds = 2.0});
  ASSERT_EQ(run.looks.size(), 1u);
  const glm::vec3 rig = Rig(run.looks[0]);
  EXPECT_NEAR(rig.x, 0.0f, kExact);
  EXPECT_NEAR(rig.z, 0.0f, kExact);
  EXPECT_EQ(run.looks[0].profile["IsScrolling"], false);
}

// The finger lands on Desk0's employee and pans; the desk goes along under
// it, so the finger lifts over the same desk it landed on.
TEST(CameraScenarioTest, TheTouchThatEndsAPanOpensNothingButTheNextTapDoes) {
  OfficeScript script;
  script.Look(1.0).At(1.0, "drag-at 540 1196 640 1196").Look(1.0).At(1.0, "tap Desk0").Look(1.5);
  const OfficeRun run = Play(StoreFile(kOffice), script, {.seconds = 2.0});
  ASSERT_EQ(run.looks.size(), 3u);
  ASSERT_NE(run.looks[0].ui.count("Desk0"), 0u);
  EXPECT_EQ(run.looks[0].ui.at("Desk0").x, 540);
  ASSERT_NE(run.looks[1].ui.count("Desk0"), 0u);
  EXPECT_NEAR(run.looks[1].ui.at("Desk0").x, 640, 15);
  EXPECT_LT(Rig(run.looks[1]).x, -0.5f);  // the view did move

  EXPECT_FALSE(run.looks[1].Shows("InfoPanel"));
  EXPECT_TRUE(run.looks[2].Shows("InfoPanel"));
}

// The settings sheet covers the bottom of the screen; below the cards, the
// tray there lets the finger through to the floor.
TEST(CameraScenarioTest, AFingerOnAPanelNeitherPansNorZooms) {
  // Across the sheet, and across the floor just above it once it is closed
  // (below that lie the action buttons and the task tray, which take the
  // pointer too).
  OfficeScript script;
  script.At(1.0, "tap SettingsButton").At(1.2, "drag-at 100 1700 900 1700").At(1.2, "pinch SettingsTitle 3").Look(1.2);
  script.At(1.2, "tap SettingsCloseButton").At(1.5, "drag-at 100 1400 900 1400").Look(1.5);
  const OfficeRun run = Play(StoreFile(kOffice), script, {.seconds = 2.0});

  const Look& covered = run.At(1.2);
  ASSERT_TRUE(covered.Shows("SettingsPanelSheet"));
  EXPECT_NEAR(Rig(covered).x, 0.0f, kExact);
  EXPECT_NEAR(Rig(covered).y, 0.0f, kExact);
  EXPECT_NEAR(Rig(covered).z, 0.0f, kExact);
  EXPECT_EQ(covered.profile["IsScrolling"], false);
  EXPECT_EQ(run.LinesStartingWith("pinch:"), 0);

  const Look& open = run.At(1.5);
  ASSERT_FALSE(open.Shows("SettingsPanelSheet"));
  EXPECT_LT(Rig(open).x, -1.0f);
}

namespace {

struct HeldPanelCase {
  const char* name;
  StoredProfile profile;
  // What opens the panel, and a drag that sets out on it and ends far out
  // on the open floor above it.
  std::string open;
  std::string panel;
  std::string drag;
};

void PrintTo(const HeldPanelCase& c, std::ostream* out) { *out << c.name; }

class HeldPanelTest : public testing::TestWithParam<HeldPanelCase> {};

}  // namespace

// A finger that lands on a panel is the panel's until it lifts, even once it
// has slid off the panel onto the office behind it.
TEST_P(HeldPanelTest, ADragThatStartsOnAnOpenPanelLeavesTheViewWhereItIs) {
  const HeldPanelCase& c = GetParam();
  OfficeScript script;
  if (!c.open.empty()) script.At(1.0, c.open);
  script.Look(1.5).At(1.6, c.drag).At(2.0, c.drag).Look(2.5);
  const OfficeRun run = Play(StoreFile(c.profile), script, {.seconds = 2.5});
  ASSERT_EQ(run.looks.size(), 2u);
  ASSERT_TRUE(run.looks[0].Shows(c.panel));
  EXPECT_TRUE(run.looks[1].Shows(c.panel));
  for (const Look& look : run.looks) {
    EXPECT_NEAR(Rig(look).x, 0.0f, kExact) << look.time << " s";
    EXPECT_NEAR(Rig(look).z, 0.0f, kExact) << look.time << " s";
    EXPECT_EQ(look.profile["IsScrolling"], false) << look.time << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(
    CameraScenarioTest, HeldPanelTest,
    testing::Values(
        // Up from the sheet between its title and its buttons, then sideways off it.
        HeldPanelCase{"InfoPanel", kOffice, "tap Desk0", "InfoPanel", "drag-at 540 1650 540 500"},
        HeldPanelCase{"InfoPanelSideways", kOffice, "tap Desk0", "InfoPanel", "drag-at 700 1600 100 900"},
        HeldPanelCase{"SettingsPanel", kOffice, "tap SettingsButton", "SettingsPanel", "drag-at 540 1450 540 500"},
        // The welcome-back award of a game closed a day ago.
        HeldPanelCase{"OfflineIncomePanel",
                      {.coins = 0,
                       .employees = {{}},
                       .totalIncomeInLastPlay = 500,
                       .lastTimeInGame = "2024-04-30T09:30:00+02:00"},
                      "", "OfflineIncomePanel", "drag OfflineIncomePanelSheet Desk0"}),
    [](const testing::TestParamInfo<HeldPanelCase>& info) { return std::string(info.param.name); });
