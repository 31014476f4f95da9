/*
 * Checks how world-space labels and particles are turned, using a real scene with a tagged main
 * camera and a desk that carries a label. Tests add the component under test, tick the scene, move
 * the camera, desk or target, and tick again, so one-time behaviour can be told from behaviour
 * repeated in each frame.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/camera/Camera.h"
#include "game/presentation/ParticleLookAt.h"
#include "game/presentation/UILookAtCamera.h"

namespace {

// Compares what the rotations do to the three axes rather than their components, since a
// quaternion and its negative describe the same turn.
void ExpectSameTurn(const glm::quat& actual, const glm::quat& expected) {
  for (const glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)}) {
    const glm::vec3 a = actual * axis;
    const glm::vec3 e = expected * axis;
    EXPECT_NEAR(glm::distance(a, e), 0.0f, 1e-4f);
  }
}

// A main camera above and in front of a desk that carries a world-space label.
class BillboardTest : public ::testing::Test {
 protected:
  BillboardTest() {
    cameraObject.SetTag("MainCamera");
    cameraObject.SetPosition({0.0f, 12.0f, 10.0f});
    camera.LookAt(glm::vec3(0.0f));
    desk.SetPosition({3.0f, 0.0f, 1.0f});
    label.SetLocalPosition({0.0f, 2.0f, 0.0f});
  }
  void Frame() { scene.Tick(1.0f / 60.0f); }

  // The scene takes the log by reference, and the objects below are created from the scene, so
  // this order of declaration has to stay.
  engine::CapturedLog log;
  engine::Scene scene{log};
  engine::SceneObject& cameraObject = scene.CreateObject("Camera");
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  engine::SceneObject& desk = scene.CreateObject("Desk");
  engine::SceneObject& label = scene.CreateObject("Label", &desk);
};

TEST_F(BillboardTest, ALabelWithoutAnAnchorStaysWhereItWasAndTurnsWithTheCamera) {
  label.AddComponent<UILookAtCamera>();
  Frame();
  EXPECT_EQ(label.Parent(), nullptr);
  // The desk at (3, 0, 1) plus the label's offset of 2 upwards: leaving the parent must keep the
  // world position.
  EXPECT_NEAR(glm::distance(label.Position(), glm::vec3(3.0f, 2.0f, 1.0f)), 0.0f, 1e-5f);
  ExpectSameTurn(label.Rotation(), cameraObject.Rotation());

  desk.SetPosition({-4.0f, 0.0f, 0.0f});  // no longer its parent
  cameraObject.SetPosition({8.0f, 6.0f, -3.0f});
  camera.LookAt(glm::vec3(0.0f));
  Frame();
  EXPECT_NEAR(glm::distance(label.Position(), glm::vec3(3.0f, 2.0f, 1.0f)), 0.0f, 1e-5f);
  ExpectSameTurn(label.Rotation(), cameraObject.Rotation());
}

TEST_F(BillboardTest, ALabelWithAnAnchorFollowsItAfterEveryFrame) {
  engine::SceneObject& anchor = scene.CreateObject("Anchor", &desk);
  anchor.SetLocalPosition({0.0f, 2.5f, 0.0f});
  // The anchor is 2.5 above the desk and the label was placed at 2, so a height of 2.5 shows that
  // the position comes from the anchor.
  label.AddComponent<UILookAtCamera>()._offset = &anchor;
  Frame();
  EXPECT_NEAR(glm::distance(label.Position(), glm::vec3(3.0f, 2.5f, 1.0f)), 0.0f, 1e-5f);
  desk.SetPosition({-4.0f, 0.0f, 0.0f});
  Frame();
  EXPECT_NEAR(glm::distance(label.Position(), glm::vec3(-4.0f, 2.5f, 0.0f)), 0.0f, 1e-5f);
  ExpectSameTurn(label.Rotation(), cameraObject.Rotation());
}

TEST_F(BillboardTest, AParticleTurnsToItsTargetOnceAtStartUp) {
  engine::SceneObject& target = scene.CreateObject("Target");
  target.SetPosition({3.0f, 4.0f, 5.0f});
  engine::SceneObject& sparks = scene.CreateObject("Sparks");
  sparks.SetPosition({0.0f, 4.0f, 1.0f});
  sparks.AddComponent<ParticleLookAt>()._target = &target;
  Frame();
  // From (0, 4, 1) to (3, 4, 5) is (3, 0, 4), of length 5, which gives the direction (0.6, 0,
  // 0.8).
  EXPECT_NEAR(glm::distance(sparks.Forward(), glm::vec3(0.6f, 0.0f, 0.8f)), 0.0f, 1e-5f);
  target.SetPosition({-3.0f, 4.0f, 5.0f});
  Frame();
  // Turning again would give (-0.6, 0, 0.8) for the moved target; the old direction shows that the
  // turn is not repeated.
  EXPECT_NEAR(glm::distance(sparks.Forward(), glm::vec3(0.6f, 0.0f, 0.8f)), 0.0f, 1e-5f);
}

}  // namespace
