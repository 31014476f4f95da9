#include "engine/physics/ColliderTapDetector.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderTapHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

namespace {

// Sits on the same object as a collider; a count, unlike a flag, tells a repeated call from a
// single one.
class TapCounter : public engine::Component, public engine::ColliderTapHandler {
 public:
  void OnTapReleased() override { ++taps; }
  int taps = 0;
};

// A camera at z = 10 looking down -z at two unit boxes: one in the middle of
// the screen, one to its right.
class ColliderTapTest : public ::testing::Test {
 protected:
  ColliderTapTest() {
    scene.SetScreenSize({1000, 1000});
    engine::SceneObject& cameraObject = scene.CreateObject("camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.SetPosition({0, 0, 10});
    camera = &cameraObject.AddComponent<engine::Camera>();
    desk = &AddBox("desk", {0, 0, 0});
    other = &AddBox("other", {3, 0, 0});
    counter = &desk->AddComponent<TapCounter>();
  }
  engine::SceneObject& AddBox(const std::string& name, const glm::vec3& position) {
    engine::SceneObject& object = scene.CreateObject(name);
    object.SetPosition(position);
    object.AddComponent<engine::BoxCollider>();
    return object;
  }
  glm::vec2 On(const engine::SceneObject& object) const {
    return glm::vec2(camera->WorldToScreenPoint(object.Position()));
  }
  // Press, then release a frame later.
  void Tap(glm::vec2 down, glm::vec2 up, int finger = 0) {
    scene.GetInput().FingerDown(finger, down);
    scene.Tick(0.016f);
    scene.GetInput().FingerUp(finger, up);
    scene.Tick(0.016f);
  }

  // Declared before scene because scene's initialiser uses it, and members are built in
  // declaration order.
  engine::CapturedLog log;
  engine::Scene scene{log};
  engine::Camera* camera;
  engine::SceneObject* desk;
  engine::SceneObject* other;
  TapCounter* counter;
};

TEST_F(ColliderTapTest, ATapThatBeganAndEndedOnTheColliderIsReleasedOnItOnce) {
  Tap(On(*desk), On(*desk) + glm::vec2(5, -5));  // a wobble on the same box still counts
  EXPECT_EQ(counter->taps, 1);
  // A further frame without input must not report the same tap again.
  scene.Tick(0.016f);
  EXPECT_EQ(counter->taps, 1);
}

TEST_F(ColliderTapTest, AWidgetThatTakesThePointerCoversTheColliderBelowIt) {
  scene.CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
  engine::SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  // A panel over the whole screen, first only drawn, then taking the pointer.
  auto& panel = scene.CreateObject("Panel", &canvas).AddComponent<engine::ui::Image>();
  panel.GetWidget().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  panel.GetWidget().SetSizeDelta({0.0f, 0.0f});
  panel.SetRaycastTarget(false);
  scene.Tick(0.016f);
  Tap(On(*desk), On(*desk));
  EXPECT_EQ(counter->taps, 1);

  panel.SetRaycastTarget(true);
  Tap(On(*desk), On(*desk));
  EXPECT_EQ(counter->taps, 1);
}

TEST_F(ColliderTapTest, NoTapWhenTheTouchBeganOrEndedElsewhere) {
  Tap(On(*other), On(*desk));
  Tap(On(*desk), On(*other));
  // The point {50, 900} is empty screen, so these two cover a touch that starts or ends on no
  // collider.
  Tap({50, 900}, On(*desk));
  Tap(On(*desk), {50, 900});
  EXPECT_EQ(counter->taps, 0);

  scene.GetInput().FingerDown(0, On(*desk));
  scene.Tick(0.016f);
  // The finger is still over desk when it is cancelled, so only the cancellation withholds the
  // tap.
  scene.GetInput().FingerCancelled(0);
  scene.Tick(0.016f);
  EXPECT_EQ(counter->taps, 0);
}

TEST_F(ColliderTapTest, DisabledCollidersAndHandlersAreNotTapped) {
  // Two handlers on one object: the disabled one is skipped without blocking the other.
  auto& second = desk->AddComponent<TapCounter>();
  counter->SetEnabled(false);
  Tap(On(*desk), On(*desk));
  EXPECT_EQ(counter->taps, 0);
  EXPECT_EQ(second.taps, 1);

  // Turned off between press and release (as while an employee dances).
  scene.GetInput().FingerDown(0, On(*desk));
  scene.Tick(0.016f);
  desk->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  scene.GetInput().FingerUp(0, On(*desk));
  scene.Tick(0.016f);
  // Still the 1 from the first tap, since the collider was off when the finger came up.
  EXPECT_EQ(second.taps, 1);
}

TEST_F(ColliderTapTest, AColliderReplacedDuringTheTouchIsANewCollider) {
  scene.GetInput().FingerDown(0, On(*other));
  scene.Tick(0.016f);
  scene.Destroy(*other);
  scene.Tick(0.016f);
  // The new box stands exactly where the pressed one was, so the release does meet a collider,
  // just not the one that was pressed.
  engine::SceneObject& replacement = AddBox("replacement", {3, 0, 0});
  auto& third = replacement.AddComponent<TapCounter>();
  scene.GetInput().FingerUp(0, On(replacement));
  scene.Tick(0.016f);
  EXPECT_EQ(third.taps, 0);
}

TEST_F(ColliderTapTest, FingersAreFollowedApart) {
  auto& second = other->AddComponent<TapCounter>();
  scene.GetInput().FingerDown(0, On(*desk));
  scene.GetInput().FingerDown(1, On(*other));
  scene.Tick(0.016f);
  // Released in the opposite order to the presses and within one frame, so a release has to be
  // matched by finger id.
  scene.GetInput().FingerUp(1, On(*other));
  scene.GetInput().FingerUp(0, On(*desk));
  scene.Tick(0.016f);
  EXPECT_EQ(counter->taps, 1);
  EXPECT_EQ(second.taps, 1);
}

TEST_F(ColliderTapTest, NoMainCameraNoTaps) {
  // Only the tag changes; the saved camera pointer stays valid, so On can still compute the
  // pixels.
  camera->Object().SetTag("Untagged");
  Tap(On(*desk), On(*desk));
  EXPECT_EQ(counter->taps, 0);
}

}  // namespace
