// The touch camera over the real office, played through touches: one finger
// pans inside the office's box and the room, two fingers pinch between the
// nearest and the farthest view, the room fills the screen however far the
// view goes, the view holds still through the tutorial and under a finger
// that went down on a panel, and the touch that ends a pan is no tap on an
// employee.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/geometry/Ray.h"

#include "game/presentation/CameraManager.h"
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
  // The axis the drags move the view along, x or z, and its sign; the other stays at 0.
  bool onX;
  float sign;
  // Where the view stops, when it is the touch camera's own box that stops
  // it; otherwise it stops where the room's edge meets a corner of the screen.
  std::optional<float> boxBound;
};

void PrintTo(const PanCase& c, std::ostream* out) { *out << c.name; }

class PanBoundTest : public testing::TestWithParam<PanCase> {};

}  // namespace

TEST_P(PanBoundTest, DraggingFarPastAnEdgeStopsTheView) {
  const PanCase& c = GetParam();
  OfficeScript script;
  script.Look(1.0).At(1.0, c.drag).Look(1.0);
  for (int drag = 1; drag < kFarDrags; ++drag) {
    script.At(1.0, c.drag);
    if (drag == kFarDrags - 3) script.Look(1.0);
  }
  script.Look(1.0);
  const OfficeRun run = Play(StoreFile(kOffice), script, {.seconds = 6.0});
  ASSERT_EQ(run.looks.size(), 4u);

  const glm::vec3 start = Rig(run.looks[0]);
  const glm::vec3 once = Rig(run.looks[1]);
  const glm::vec3 stopped = Rig(run.looks[2]);
  const glm::vec3 end = Rig(run.looks[3]);
  EXPECT_NEAR(start.x, 0.0f, kExact);
  EXPECT_NEAR(start.z, 0.0f, kExact);
  const auto along = [&c](const glm::vec3& rig) { return (c.onX ? rig.x : rig.z) * c.sign; };
  // One drag moves the view, and the drags after it take it farther, to where it stops.
  EXPECT_GT(along(once), 0.3f);
  EXPECT_GE(along(end), along(once) - kExact);
  if (c.boxBound) {
    EXPECT_NEAR(c.onX ? end.x : end.z, *c.boxBound, kExact);
  } else {
    EXPECT_NEAR(along(end), along(stopped), kExact) << "the view had not stopped three drags before the last";
    // Well inside the touch camera's own box.
    EXPECT_LT(along(end), c.onX ? CameraManager::MaxX - 1.0f : CameraManager::MaxZ - 1.0f);
  }
  EXPECT_NEAR(c.onX ? end.z : end.x, 0.0f, kExact);
  EXPECT_NEAR(end.y, 0.0f, kExact);  // a pan never changes the height
  // The finger is off the glass again: the next tap is a tap.
  EXPECT_EQ(run.looks[3].profile["IsScrolling"], false);
}

// Sideways and towards the front the room ends before the touch camera's
// box does; towards the back wall the box ends first.
INSTANTIATE_TEST_SUITE_P(
    CameraScenarioTest, PanBoundTest,
    testing::Values(PanCase{"FingerRightStopsAtTheLeftWall", kAcrossTheFloorRight, true, -1.0f, std::nullopt},
                    PanCase{"FingerLeftStopsAtTheRightWall", kAcrossTheFloorLeft, true, 1.0f, std::nullopt},
                    PanCase{"FingerDownStopsAtTheFarBound", kDownTheFloor, false, -1.0f, CameraManager::MinZ},
                    PanCase{"FingerUpStopsAtTheFrontOfTheRoom", kUpTheFloor, false, 1.0f, std::nullopt}),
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
  const OfficeRun run =
      Play(StoreFile(kOffice), OfficeScript().At(1.0, "drag-at 143 1746 540 800").Look(1.0), {.seconds = 2.0});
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
                      "",
                      "OfflineIncomePanel",
                      "drag OfflineIncomePanelSheet Desk0"}),
    [](const testing::TestParamInfo<HeldPanelCase>& info) { return std::string(info.param.name); });

namespace {

struct Screen {
  int width;
  int height;
};

// One way of pushing the view to its limits: far pans one way and the
// other, and pinches in and out, in a row.
struct Push {
  const char* name;
  std::vector<std::string> gestures;
};

struct RoomCase {
  Screen screen;
  Push push;
};

void PrintTo(const RoomCase& c, std::ostream* out) {
  *out << c.screen.width << "x" << c.screen.height << " " << c.push.name;
}

class RoomFillsTest : public testing::TestWithParam<RoomCase> {};

// Where the ray through a screen corner first meets the room: the floor
// between the walls and in front of the back wall, as far forward as the
// view may show it, or else the back wall's face below its top.
bool CornerSeesTheRoom(const engine::Ray& ray) {
  using officescene::OfficeLayout;
  const glm::vec3& from = ray.origin;
  const glm::vec3& way = ray.direction;
  if (way.y < 0.0f) {
    const glm::vec3 floor = ray.GetPoint(-from.y / way.y);
    if (floor.z >= OfficeLayout::BackWallZ)
      return std::abs(floor.x) <= OfficeLayout::SideWallX && floor.z <= OfficeLayout::ViewFront;
  }
  if (way.z >= 0.0f) return false;
  const glm::vec3 wall = ray.GetPoint((OfficeLayout::BackWallZ - from.z) / way.z);
  return std::abs(wall.x) <= OfficeLayout::SideWallX && wall.y <= OfficeLayout::WallHeight;
}

std::vector<std::string> Times(int count, const std::string& gesture) {
  return std::vector<std::string>(count, gesture);
}

std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Gestures as fractions of the screen: pans over the open floor between the
// offers along the back wall and the front row of desks.
const std::string kViewLeft = "drag 0.2 0.42 0.8 0.42";
const std::string kViewRight = "drag 0.8 0.42 0.2 0.42";
const std::string kViewBack = "drag 0.5 0.33 0.5 0.62";
const std::string kViewFront = "drag 0.5 0.62 0.5 0.33";
const std::string kPinchOut = "pinch CameraRig 0.3";
const std::string kPinchIn = "pinch CameraRig 3";

const std::vector<Push> kPushes{
    {"LeftAndBackThenOut", Then(Then(Times(6, kViewLeft), Times(6, kViewBack)), Times(3, kPinchOut))},
    {"RightAndFrontThenOut", Then(Then(Times(6, kViewRight), Times(6, kViewFront)), Times(3, kPinchOut))},
    {"InThenLeftAndFront", Then(Then(Times(4, kPinchIn), Times(6, kViewLeft)), Times(6, kViewFront))},
    {"OutThenRightAndBackThenIn",
     Then(Then(Then(Times(3, kPinchOut), Times(6, kViewRight)), Times(6, kViewBack)), Times(4, kPinchIn))},
};

// A gesture of kPushes at this screen's pixels.
std::string AtPixels(const std::string& gesture, Screen screen) {
  if (!gesture.starts_with("drag ")) return gesture;
  std::istringstream in(gesture.substr(5));
  float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
  in >> x1 >> y1 >> x2 >> y2;
  const auto px = [](float fraction, int size) {
    return std::to_string(static_cast<int>(fraction * static_cast<float>(size)));
  };
  return "drag-at " + px(x1, screen.width) + " " + px(y1, screen.height) + " " + px(x2, screen.width) + " " +
         px(y2, screen.height);
}

std::vector<RoomCase> OnEveryScreen(std::initializer_list<Screen> screens) {
  std::vector<RoomCase> cases;
  for (const Screen screen : screens)
    for (const Push& push : kPushes) cases.push_back({screen, push});
  return cases;
}

}  // namespace

TEST_P(RoomFillsTest, TheRoomCoversEveryCornerOfTheScreenHoweverFarTheViewGoes) {
  const RoomCase& c = GetParam();
  OfficeScript script;
  double at = 1.0;
  for (const std::string& gesture : c.push.gestures) script.At(at += 0.3, AtPixels(gesture, c.screen));
  script.Look(at + 0.5);
  std::vector<glm::vec2> missed;
  glm::vec3 rig(0.0f);
  const auto corners = [&](engine::Scene& scene) {
    const engine::Camera* camera = engine::Camera::Main(scene);
    ASSERT_NE(camera, nullptr);
    rig = camera->Object().Parent()->LocalPosition();
    const glm::vec2 size = scene.ScreenSize();
    for (const glm::vec2 corner : {glm::vec2(0.0f), glm::vec2(size.x, 0.0f), glm::vec2(0.0f, size.y), size})
      if (!CornerSeesTheRoom(camera->ScreenPointToRay(corner))) missed.push_back(corner);
  };
  const std::string size = std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height);
  const OfficeRun run = Play(StoreFile(kOffice), script, {.seconds = at + 0.5, .size = size, .atEnd = corners});
  ASSERT_EQ(run.looks.size(), 1u);

  // The gestures took the view somewhere, within the touch camera's own box.
  EXPECT_GT(glm::length(rig), 1.0f);
  EXPECT_TRUE(rig.x >= CameraManager::MinX && rig.x <= CameraManager::MaxX && rig.y >= CameraManager::MinY &&
              rig.y <= CameraManager::MaxY && rig.z >= CameraManager::MinZ && rig.z <= CameraManager::MaxZ)
      << rig.x << " " << rig.y << " " << rig.z;
  for (const glm::vec2 corner : missed)
    ADD_FAILURE() << "the screen's corner " << corner.x << "," << corner.y << " shows no room with the rig at " << rig.x
                  << " " << rig.y << " " << rig.z;
}

INSTANTIATE_TEST_SUITE_P(
    CameraScenarioTest, RoomFillsTest,
    testing::ValuesIn(OnEveryScreen({{360, 800}, {390, 844}, {412, 915}, {768, 1024}, {1080, 1920}})),
    [](const testing::TestParamInfo<RoomCase>& info) {
      return std::to_string(info.param.screen.width) + "x" + std::to_string(info.param.screen.height) +
             info.param.push.name;
    });
