#include "game/scene/OfficeScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SilentGameAnalyticsClient.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "game/composition/BalanceData.h"
#include "game/composition/PlatformServices.h"
#include "game/employees/EmployeeInstance.h"
#include "game/employees/EmployeeInstanceManager.h"
#include "game/scene/OfficeCamera.h"
#include "game/scene/RoomPin.h"

namespace {

// The scene as built, before the composition root wires it.
class OfficeSceneTest : public ::testing::Test {
 protected:
  // Build is handed the scene, the balance, the effects generator and the addresses of the
  // services, and members are initialised in declaration order, so office has to stay last.
  // Destruction runs in reverse, so office also goes before the objects it was built from.
  engine::CapturedLog log;
  engine::MemoryPreferencesStore preferences;
  engine::ManualClock clock{engine::DateTime()};
  // Fixed seeds give both generators the same sequence on each run, so a failure can be repeated.
  engine::Random random{1};
  engine::Random effects{2};
  engine::SilentGameAnalyticsClient analytics;
  BalanceData balance;
  engine::Scene scene{log};
  officescene::OfficeScene office = officescene::OfficeScene::Build(
      scene, balance, {&log, &preferences, &clock, &random, &analytics}, effects, false);
};

// Projects the eight corners of the box and takes their extremes. The result is the smallest
// upright rectangle around the projected corners, so it can be larger than the outline of a box
// seen at an angle.
engine::ui::Rect ScreenBounds(const engine::Camera& camera, const engine::BoxCollider& collider) {
  // Starts inside out, with min above max, so that the first projected corner replaces both ends.
  engine::ui::Rect bounds{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (int corner = 0; corner < 8; ++corner) {
    // The three low bits of corner pick the sign on x, y and z: corner 5 is binary 101 and gives
    // +x, -y, +z. Half the size is the distance from the centre to a face.
    const glm::vec3 local = collider.center + collider.size * 0.5f *
                                                  glm::vec3(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                                            corner & 4 ? 1.0f : -1.0f);
    const glm::vec2 point(camera.WorldToScreenPoint(collider.Object().TransformPoint(local)));
    bounds.min = glm::min(bounds.min, point);
    bounds.max = glm::max(bounds.max, point);
  }
  return bounds;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap. A rectangle
// shrunk to a point overlaps another when it lies strictly inside it, which the check of the
// offers relies on.
bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

TEST_F(OfficeSceneTest, NineDeskSlotsInTheOrderOfTheirPrices) {
  // An assertion rather than an expectation, because the loop below indexes nine entries.
  ASSERT_EQ(office.roster->Employees.size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    const EmployeeInstance& slot = *office.roster->Employees[i];
    EXPECT_EQ(slot.Object().Name(), "Desk" + std::to_string(i));
    EXPECT_EQ(slot.Object().Tag(), "Employee");
    EXPECT_NE(slot.Object().GetComponent<engine::BoxCollider>(), nullptr);
    // The slot's index doubles as the numeric value of its EmployeeType, so reordering either the
    // desks or the enumeration breaks the match.
    EXPECT_EQ(slot._employee->Type(), static_cast<EmployeeType>(i));
    EXPECT_EQ(slot._deskPositionsOnFloors.size(), 3u);
    EXPECT_EQ(slot._upgrades.size(), 9u);
    EXPECT_EQ(slot._moraleSprites.size(), 6u);
    EXPECT_EQ(slot._powerColors.size(), 6u);
    EXPECT_EQ(slot._taskColors.size(), 7u);
  }
}

// A tap reaches both the widget under it and the desk collider under it, so
// no desk may lie under a control or the board, whatever the screen's shape.
TEST_F(OfficeSceneTest, EveryDeskIsOnScreenAndClearOfTheControls) {
  const std::array<glm::vec2, 4> screens{{{1080, 1920}, {1080, 2340}, {540, 960}, {1920, 1080}}};
  const std::array<const char*, 6> controls{"SettingsButton", "TasksDonePanel",  "CoinPanel",
                                            "PayAllButton",   "TapToWorkButton", "TaskTray"};
  for (const glm::vec2 screen : screens) {
    SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
    // The size comes first because the camera framing and the canvas layout are both worked out
    // from it; measuring before either step would compare against the previous shape.
    scene.SetScreenSize(screen);
    office.camera->Object().GetComponent<officescene::OfficeCamera>()->Frame();
    scene.Find("HudCanvas")->GetComponent<engine::ui::Canvas>()->UpdateLayout();
    for (const EmployeeInstance* slot : office.roster->Employees) {
      const engine::ui::Rect desk = ScreenBounds(*office.camera, *slot->Object().GetComponent<engine::BoxCollider>());
      // Only the left and right edges are tested here; the vertical limits of the screen are not
      // part of this check.
      EXPECT_GE(desk.min.x, 0.0f) << slot->Object().Name();
      EXPECT_LE(desk.max.x, screen.x) << slot->Object().Name();
      for (const char* control : controls)
        EXPECT_FALSE(Overlap(desk, scene.Find(control)->GetComponent<engine::ui::Widget>()->ScreenRect()))
            << slot->Object().Name() << " lies under " << control;
    }
  }
}

// A tutorial card takes the presses under it: it must leave the ground
// floor's desks and the furniture offers free, whatever the screen's shape.
TEST_F(OfficeSceneTest, TheTutorialCardsLeaveTheGroundFloorsDesksAndOffersFree) {
  const std::array<glm::vec2, 4> screens{{{1080, 1920}, {1080, 2340}, {540, 960}, {1920, 1080}}};
  const std::array<const char*, 8> cards{"Task",   "Hire",       "Work", "Upgrade",
                                         "PayAll", "WorkFaster", "Info", "UpgradeEmployee"};
  for (const glm::vec2 screen : screens) {
    SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
    scene.SetScreenSize(screen);
    office.camera->Object().GetComponent<officescene::OfficeCamera>()->Frame();
    // The cards follow the room as the camera now frames it.
    for (const char* card : cards)
      scene.Find(std::string("Tutorial") + card + "Panel")->GetComponent<officescene::RoomPin>()->Pin();
    scene.Find("HudCanvas")->GetComponent<engine::ui::Canvas>()->UpdateLayout();
    for (const char* card : cards) {
      const std::string sheet = std::string("Tutorial") + card + "PanelSheet";
      const engine::ui::Rect rect = scene.Find(sheet)->GetComponent<engine::ui::Widget>()->ScreenRect();
      for (std::size_t desk = 0; desk < 3; ++desk) {
        const engine::SceneObject& slot = office.roster->Employees[desk]->Object();
        EXPECT_FALSE(Overlap(rect, ScreenBounds(*office.camera, *slot.GetComponent<engine::BoxCollider>())))
            << sheet << " covers " << slot.Name();
      }
      for (const char* offer : {"BuyItem0Panel", "BuyItem1Panel", "BuyItem2Panel"}) {
        const glm::vec2 point(office.camera->WorldToScreenPoint(scene.Find(offer)->Position()));
        EXPECT_FALSE(Overlap(rect, {point, point})) << sheet << " covers " << offer;
      }
    }
  }
}
