#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/Scene.h"
#include "engine/physics/BoxCollider.h"

namespace {

class RaycastTest : public ::testing::Test {
 protected:
  engine::BoxCollider& Box(const std::string& name, const glm::vec3& position, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = scene.CreateObject(name, parent);
    object.SetLocalPosition(position);
    return object.AddComponent<engine::BoxCollider>();
  }
  // Straight down from high above x, z.
  static engine::Ray Down(float x, float z) { return engine::Ray({x, 50, z}, {0, -1, 0}); }

  engine::CapturedLog log;
  engine::Scene scene{log};
  engine::RaycastHit hit;
};

TEST_F(RaycastTest, ReturnsTheNearestHitAndSkipsDisabledOrHiddenColliders) {
  engine::BoxCollider& low = Box("low", {0, 0, 0});
  engine::BoxCollider& high = Box("high", {0, 5, 0});  // added later but nearer
  ASSERT_TRUE(engine::Physics::Raycast(scene, Down(0, 0), hit));
  EXPECT_EQ(hit.collider, &high);
  EXPECT_FLOAT_EQ(hit.distance, 44.5f);
  EXPECT_FLOAT_EQ(hit.point.y, 5.5f);
  EXPECT_FLOAT_EQ(hit.normal.y, 1.0f);

  high.SetEnabled(false);
  ASSERT_TRUE(engine::Physics::Raycast(scene, Down(0, 0), hit));
  EXPECT_EQ(hit.collider, &low);
  low.Object().SetActive(false);
  EXPECT_FALSE(engine::Physics::Raycast(scene, Down(0, 0), hit));
  low.Object().SetActive(true);
  scene.Destroy(low.Object());  // still there until the sweep, but already gone for rays
  EXPECT_FALSE(engine::Physics::Raycast(scene, Down(0, 0), hit));
}

TEST_F(RaycastTest, MissesAndLimits) {
  Box("box", {0, 0, 0}).size = {2, 2, 2};
  EXPECT_FALSE(engine::Physics::Raycast(scene, Down(1.01f, 0), hit));
  EXPECT_TRUE(engine::Physics::Raycast(scene, Down(0.99f, -0.99f), hit));
  EXPECT_FALSE(engine::Physics::Raycast(scene, Down(0, 0), hit, 48.9f));  // the top is 49 away
  EXPECT_TRUE(engine::Physics::Raycast(scene, Down(0, 0), hit, 49.0f));
  // Pointing away, or starting inside the box: no hit.
  EXPECT_FALSE(engine::Physics::Raycast(scene, engine::Ray({0, 50, 0}, {0, 1, 0}), hit));
  EXPECT_FALSE(engine::Physics::Raycast(scene, engine::Ray({0, 0, 0}, {0, -1, 0}), hit));
}

TEST_F(RaycastTest, BoxesTurnAndScaleWithTheirObjects) {
  engine::BoxCollider& box = Box("box", {0, 0, 0});
  box.center = {0, 0.5f, 0};
  box.Object().SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
  // Turned 45 degrees about y, the unit box reaches sqrt(0.5) along x.
  EXPECT_TRUE(engine::Physics::Raycast(scene, Down(0.70f, 0), hit));
  EXPECT_FALSE(engine::Physics::Raycast(scene, Down(0.60f, 0.60f), hit));

  // Tilted about z, the box's top face looks up and to the left; a ray from
  // the left above the box's middle enters through it.
  box.Object().SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
  ASSERT_TRUE(engine::Physics::Raycast(scene, engine::Ray({-10, 0.5f, 0}, {1, 0, 0}), hit));
  EXPECT_NEAR(hit.normal.x, -0.7071068f, 1e-5f);
  EXPECT_NEAR(hit.normal.y, 0.7071068f, 1e-5f);

  // Scale, through a parent: 3 x 2 x 1, centred at (0, 3, 0) in the world.
  box.Object().SetLocalRotation(glm::quat(1, 0, 0, 0));
  engine::SceneObject& parent = scene.CreateObject("parent");
  parent.SetLocalScale({3, 2, 1});
  box.Object().SetParent(&parent, false);
  box.Object().SetLocalPosition({0, 1, 0});
  ASSERT_TRUE(engine::Physics::Raycast(scene, Down(1.4f, 0), hit));
  EXPECT_NEAR(hit.point.y, 4.0f, 1e-5f);
  EXPECT_NEAR(hit.distance, 46.0f, 1e-4f);
  EXPECT_FALSE(engine::Physics::Raycast(scene, Down(1.6f, 0), hit));
  EXPECT_TRUE(engine::Physics::Raycast(scene, engine::Ray({0, 3, 10}, {0, 0, -1}), hit));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-5f);

  // A box squashed to nothing has no inside to hit.
  parent.SetLocalScale({3, 0, 1});
  EXPECT_FALSE(engine::Physics::Raycast(scene, Down(0, 0), hit));
}

}  // namespace
