/*
 * Drives the camera manager with simulated fingers and checks panning, zooming, the limits of
 * both, and the profile's scrolling flag. Touches go into the scene's input and take effect at the
 * next tick, where the manager moves the camera relative to its rig. The tests and the manager
 * share one profile object, so a test can set a flag by hand and see whether a frame changes it.
 * Heights are local to the rig, which stands at 10: the limits -7 and 3 mean 3 and 13 above the
 * floor.
 */
#include "game/presentation/CameraManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Container.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "game/domain/Profile.h"
#include "game/storage/IProfileStorage.h"

namespace {

// Holds the profile in memory and ignores saves, so the flags can be set and read directly without
// a store.
class HeldProfile : public IProfileStorage {
 public:
  Profile& GetProfile() override { return profile; }
  void SaveProfile() override {}
  Profile profile;
};

constexpr float kFrame = 1.0f / 60.0f;
// The middle of a 1080 by 1920 screen, with y growing upwards.
constexpr glm::vec2 kCentre{540.0f, 960.0f};
// Over the panel along the bottom of the screen.
constexpr glm::vec2 kOverPanel{540.0f, 150.0f};

// A camera rig 10 units above the floor with the main camera looking
// straight down (the top of the picture towards -z), the camera manager on
// the floor, and an event system with a panel along the bottom of the screen.
class CameraManagerTest : public ::testing::Test {
 protected:
  CameraManagerTest() {
    engine::SceneObject& rig = scene.CreateObject("CameraRig");
    rig.SetPosition({0.0f, 10.0f, 0.0f});
    engine::SceneObject& cameraObject = scene.CreateObject("MainCamera", &rig);
    cameraObject.SetTag("MainCamera");
    camera = &cameraObject.AddComponent<engine::Camera>();
    // The view goes straight down, so the usual up direction would be parallel to it; -z is given
    // as the top of the picture instead.
    camera->LookAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f});

    manager = &scene.CreateObject("CameraManager").AddComponent<CameraManager>();
    manager->_camera = &cameraObject;
    container.RegisterInstance<HeldProfile, IProfileStorage>(storage);
    // There is no composition root here, so the manager gets its profile storage by hand before
    // the first frame.
    manager->Inject(container);

    scene.CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& panel = scene.CreateObject("Panel", &canvas).AddComponent<engine::ui::Image>();
    // 760 below the middle puts the panel's centre at 960 - 760 = 200; with a height of 400 it
    // covers 0 to 400, which includes the test point at 150.
    panel.GetWidget().SetAnchoredPosition({0.0f, -760.0f});
    panel.GetWidget().SetSizeDelta({1080.0f, 400.0f});
  }

  engine::SceneObject& Camera() const { return *manager->_camera; }
  glm::vec3 Local() const { return Camera().LocalPosition(); }
  Profile& GetProfile() { return storage.profile; }
  engine::Input& Input() { return scene.GetInput(); }
  void Frame(float seconds = kFrame) { scene.Tick(seconds); }
  // Puts fingers down and lets one frame see them.
  void Press(glm::vec2 first) {
    Input().FingerDown(0, first);
    Frame();
  }
  void Press(glm::vec2 first, glm::vec2 second) {
    Input().FingerDown(0, first);
    Input().FingerDown(1, second);
    Frame();
  }
  // Counts the log lines that begin with "pinch:", which tells whether and in how many frames a
  // pinch was handled.
  int PinchLines() const {
    const auto texts = log.Texts();
    return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                          [](const std::string& line) { return line.rfind("pinch:", 0) == 0; }));
  }

  engine::CapturedLog log;
  engine::Scene scene{log};
  engine::Container container;
  HeldProfile storage;
  engine::Camera* camera = nullptr;
  CameraManager* manager = nullptr;
};

TEST_F(CameraManagerTest, OneFingerDragsTheFloorAlongAndMarksThePan) {
  Press(kCentre);
  EXPECT_FALSE(GetProfile().IsScrolling);
  // Taken while the camera is still at its old place, to be compared with the floor point under
  // the finger after the drag.
  const glm::vec3 grabbed = manager->PlanePosition(kCentre);
  EXPECT_NEAR(grabbed.y, 0.0f, 1e-4f);  // on the floor through the manager

  const glm::vec2 moved = kCentre + glm::vec2(120.0f, -80.0f);
  Input().FingerMoved(0, moved);
  Frame();
  EXPECT_TRUE(GetProfile().IsScrolling);
  // The floor point that was under the finger is under it again.
  const glm::vec3 under = manager->PlanePosition(moved);
  EXPECT_NEAR(under.x, grabbed.x, 1e-3f);
  EXPECT_NEAR(under.z, grabbed.z, 1e-3f);
  EXPECT_FLOAT_EQ(Local().y, 0.0f);

  // Holding still ends the pan, and so does lifting the finger; a frame
  // without touches changes nothing.
  Frame();
  EXPECT_FALSE(GetProfile().IsScrolling);
  // The still finger has just cleared the flag, so it is set again by hand; otherwise the lift
  // would have nothing to clear.
  GetProfile().IsScrolling = true;
  Input().FingerUp(0, moved);
  Frame();
  EXPECT_FALSE(GetProfile().IsScrolling);
  GetProfile().IsScrolling = true;
  Frame();
  EXPECT_TRUE(GetProfile().IsScrolling);
}

TEST_F(CameraManagerTest, APanStopsExactlyAtEachEdgeOfTheBox) {
  struct Case {
    glm::vec2 fingerMove;
    float glm::vec3::*axis;
    float bound;
  };
  // The picture's right is +x and its top is -z: dragging the floor left
  // moves the camera right, and so on.
  const Case cases[] = {{{-3000.0f, 0.0f}, &glm::vec3::x, 9.0f},
                        {{3000.0f, 0.0f}, &glm::vec3::x, -9.0f},
                        {{0.0f, 3000.0f}, &glm::vec3::z, 12.0f},
                        {{0.0f, -3000.0f}, &glm::vec3::z, -8.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bound);
    // Each case starts from the middle of the box, x from -9 to 9 and z from -8 to 12, so an
    // earlier pan cannot help it reach its edge.
    Camera().SetLocalPosition({0.0f, 0.0f, 2.0f});
    Press(kCentre);
    Input().FingerMoved(0, kCentre + c.fingerMove);
    Frame();
    // Compared exactly: a clamped coordinate is the bound itself, not a sum that comes close to
    // it.
    EXPECT_EQ(Local().*c.axis, c.bound);
    Input().FingerUp(0, kCentre + c.fingerMove);
    Frame();
  }
}

TEST_F(CameraManagerTest, FingersOverAPanelNeitherPanNorZoom) {
  // Set by hand so that a wrongly handled still frame, which would clear it, shows up too.
  GetProfile().IsScrolling = true;
  const glm::vec3 before = Local();
  Press(kOverPanel, kOverPanel + glm::vec2(100.0f, 0.0f));
  Input().FingerMoved(0, kOverPanel + glm::vec2(-60.0f, 20.0f));
  Input().FingerMoved(1, kOverPanel + glm::vec2(200.0f, 0.0f));
  Frame();
  Frame();
  EXPECT_EQ(Local(), before);
  EXPECT_TRUE(GetProfile().IsScrolling);
  EXPECT_EQ(PinchLines(), 0);
}

TEST_F(CameraManagerTest, WhileACardIsDraggedOneFingerLeavesTheViewAndTheFlagAlone) {
  GetProfile().IsMovingTask = true;
  // Both values are needed: starting from false reveals a moving finger that sets the flag,
  // starting from true a still one that clears it.
  for (const bool scrolling : {false, true}) {
    SCOPED_TRACE(scrolling);
    GetProfile().IsScrolling = scrolling;
    Press(kCentre);
    Input().FingerMoved(0, kCentre + glm::vec2(200.0f, 100.0f));
    Frame();
    Frame();  // still
    EXPECT_EQ(Local(), glm::vec3(0.0f));
    EXPECT_EQ(GetProfile().IsScrolling, scrolling);
    Input().FingerUp(0, kCentre);
    Frame();
  }
  // A pinch still zooms.
  Camera().SetLocalPosition({0.0f, 0.0f, 0.0f});
  Press(kCentre, kCentre + glm::vec2(100.0f, 0.0f));
  // Fingers that have just landed count as still, and still fingers raise the camera by 12 / 60 =
  // 0.2 in a frame.
  EXPECT_NEAR(Local().y, 0.2f, 1e-4f);
}

// The 10 units from 3 down to -7 take 50 frames at 0.2 each; the last 10 of the 60 frames check
// that the camera stays at the limit. Only the height is compared, as the first finger's movement
// also pans.
TEST_F(CameraManagerTest, SpreadingFingersAtSixtyFramesLowersTheCameraByAFifthAFrameDownToTheLimit) {
  Camera().SetLocalPosition({0.0f, 3.0f, 0.0f});
  glm::vec2 left = kCentre - glm::vec2(50.0f, 0.0f);
  glm::vec2 right = kCentre + glm::vec2(50.0f, 0.0f);
  Press(left, right);
  EXPECT_EQ(Local().y, 3.0f);  // fingers that just landed count as still
  float expected = 3.0f;
  for (int frame = 0; frame < 60; ++frame) {
    left.x -= 5.0f;
    right.x += 5.0f;
    Input().FingerMoved(0, left);
    Input().FingerMoved(1, right);
    Frame();
    expected = std::max(-7.0f, expected - 0.2f);
    ASSERT_NEAR(Local().y, expected, 1e-4f) << "frame " << frame;
  }
  EXPECT_EQ(Local().y, -7.0f);
}

TEST_F(CameraManagerTest, StillFingersRaiseTheCameraTwelveUnitsASecondUpToTheLimit) {
  Camera().SetLocalPosition({0.0f, -7.0f, 0.0f});
  Press(kCentre - glm::vec2(80.0f, 0.0f), kCentre + glm::vec2(80.0f, 0.0f));
  EXPECT_EQ(log.Texts().back(), "pinch:1");
  // The frame inside Press has already raised the camera once.
  float expected = -7.0f + 0.2f;
  EXPECT_NEAR(Local().y, expected, 1e-4f);
  for (int frame = 0; frame < 60; ++frame) {
    Frame();
    expected = std::min(3.0f, expected + 0.2f);
    ASSERT_NEAR(Local().y, expected, 1e-4f) << "frame " << frame;
  }
  EXPECT_EQ(Local().y, 3.0f);
  // One line for the frame in Press and one for each of the 60 that follow, including those spent
  // at the upper limit.
  EXPECT_EQ(PinchLines(), 61);
}

TEST_F(CameraManagerTest, AFrameLongerThanASecondZoomsTwelveUnitsAtMost) {
  // Below the box, so that the clamp does not hide the step.
  Camera().SetLocalPosition({0.0f, -15.0f, 0.0f});
  // Press is not used, because its frame of normal length would already raise the camera.
  Input().FingerDown(0, kCentre - glm::vec2(80.0f, 0.0f));
  Input().FingerDown(1, kCentre + glm::vec2(80.0f, 0.0f));
  Frame(2.5f);
  // At 12 units a second, 2.5 seconds would make 30 units; with at most one second counted the
  // step is 12, from -15 to -3.
  EXPECT_NEAR(Local().y, -3.0f, 1e-4f);
}

TEST_F(CameraManagerTest, TwoFingersPanByTheFirstAndZoomInTheSameFrame) {
  const glm::vec2 first = kCentre - glm::vec2(60.0f, 0.0f);
  const glm::vec2 second = kCentre + glm::vec2(60.0f, 0.0f);
  Press(first, second);
  // Read after the landing frame, which has already raised the camera by 0.2.
  const glm::vec3 start = Camera().Position();
  const glm::vec2 firstMoved = first + glm::vec2(-40.0f, 30.0f);
  // Measured before the camera moves. The floor follows the finger, so the camera goes the
  // opposite way, from the new point back to the old one.
  const glm::vec3 firstDelta = manager->PlanePosition(first) - manager->PlanePosition(firstMoved);

  Input().FingerMoved(0, firstMoved);
  // The gap grows from 120 to about 240 pixels, so this frame zooms in by 0.2 while the first
  // finger pans.
  Input().FingerMoved(1, second + glm::vec2(80.0f, 0.0f));
  Frame();
  EXPECT_NEAR(Camera().Position().x, start.x + firstDelta.x, 1e-4f);
  EXPECT_NEAR(Camera().Position().z, start.z + firstDelta.z, 1e-4f);
  EXPECT_NEAR(Camera().Position().y, start.y - 0.2f, 1e-4f);
  EXPECT_TRUE(GetProfile().IsScrolling);
}

}  // namespace
