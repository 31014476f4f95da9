#include "render/ModelBatch.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/model/Model.h"

namespace {

using engine::Primitive;

void ExpectNear(glm::vec3 seen, glm::vec3 expected) {
  EXPECT_NEAR(seen.x, expected.x, 1e-4f);
  EXPECT_NEAR(seen.y, expected.y, 1e-4f);
  EXPECT_NEAR(seen.z, expected.z, 1e-4f);
}

class ModelBatchTest : public ::testing::Test {
 protected:
  engine::CapturedLog log;
  // Built with log, so it has to be declared after it.
  engine::Scene scene{log};
  render::ModelBatch batch;
};

TEST_F(ModelBatchTest, PlacesEachPartAtItsObjectAndGroupsThemByPrimitive) {
  engine::SceneObject& parent = scene.CreateObject("Office");
  parent.SetPosition({10.0f, 0.0f, 0.0f});
  parent.SetLocalScale(glm::vec3(2.0f));
  engine::SceneObject& desk = scene.CreateObject("Desk", &parent);
  desk.SetLocalPosition({1.0f, 0.0f, 0.0f});
  desk.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  auto& model = desk.AddComponent<engine::Model>();
  model.AddPart(
      engine::ModelPart::Make(Primitive::RoundedBox, {0.0f, 1.0f, 0.5f}, {1.0f, 0.1f, 0.5f}, {1.0f, 0.5f, 0.5f, 1.0f}));
  model.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {0.0f, 0.5f, 0.0f}, {0.1f, 1.0f, 0.1f}));
  model.AddPart(engine::ModelPart::Make(Primitive::Capsule, {0.0f, 0.5f, 0.0f}, {0.5f, 1.0f, 0.5f}));
  model.SetTint({0.5f, 1.0f, 1.0f, 1.0f});
  batch.Collect(scene);

  ASSERT_EQ(batch.Opaque(Primitive::RoundedBox).size(), 1u);
  ASSERT_EQ(batch.Opaque(Primitive::Cylinder).size(), 1u);
  ASSERT_EQ(batch.InstanceCount(), 3u);
  const render::ModelInstance& top = batch.Opaque(Primitive::RoundedBox)[0];
  // The part's centre: offset turned by the desk, scaled by the office.
  ExpectNear(glm::vec3(top.transform[3]), {10.0f + 2.0f * (1.0f + 0.5f), 2.0f, 0.0f});
  // Its x axis (1 wide) now runs along -z, twice as long.
  ExpectNear(glm::vec3(top.transform[0]), {0.0f, 0.0f, -2.0f});
  EXPECT_EQ(top.color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_FLOAT_EQ(top.cornerRadius, 0.05f * 2.0f);  // object units into world units
  EXPECT_EQ(batch.Opaque(Primitive::Cylinder)[0].cornerRadius, 0.0f);
  EXPECT_GT(batch.Opaque(Primitive::Capsule)[0].cornerRadius, 100.0f);  // fully rounded
}

TEST_F(ModelBatchTest, LeavesOutWhatIsNotShownAndSeparatesSeeThroughParts) {
  auto& shown = scene.CreateObject("Shown").AddComponent<engine::Model>();
  shown.AddPart(engine::ModelPart::Make(Primitive::Box, {}, glm::vec3(1.0f), {1.0f, 1.0f, 1.0f, 0.5f}));
  engine::ModelPart hidden = engine::ModelPart::Make(Primitive::Box, {}, glm::vec3(1.0f));
  hidden.visible = false;
  shown.AddPart(hidden);
  engine::SceneObject& inactiveParent = scene.CreateObject("Closed floor");
  inactiveParent.SetActive(false);
  scene.CreateObject("Chair", &inactiveParent)
      .AddComponent<engine::Model>()
      .AddPart(engine::ModelPart::Make(Primitive::Box, {}, glm::vec3(1.0f)));
  auto& disabled = scene.CreateObject("Disabled").AddComponent<engine::Model>();
  disabled.AddPart(engine::ModelPart::Make(Primitive::Box, {}, glm::vec3(1.0f)));
  disabled.SetEnabled(false);
  // A fading model: its tint's alpha makes every part see-through.
  auto& fading = scene.CreateObject("Fading").AddComponent<engine::Model>();
  fading.AddPart(engine::ModelPart::Make(Primitive::Sphere, {}, glm::vec3(1.0f)));
  fading.SetTint({1.0f, 1.0f, 1.0f, 0.3f});
  batch.Collect(scene);

  EXPECT_EQ(batch.Opaque(Primitive::Box).size(), 0u);
  EXPECT_EQ(batch.Translucent(Primitive::Box).size(), 1u);
  EXPECT_EQ(batch.Translucent(Primitive::Sphere).size(), 1u);
  EXPECT_EQ(batch.InstanceCount(), 2u);
  // A second frame starts from nothing.
  batch.Collect(scene);
  EXPECT_EQ(batch.InstanceCount(), 2u);
}

TEST_F(ModelBatchTest, BlobShadowsLieOnTheGroundUnderTheFootprint) {
  engine::SceneObject& worker = scene.CreateObject("Worker");
  worker.SetPosition({2.0f, 1.5f, 0.0f});  // jumping
  worker.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  auto& body = worker.AddComponent<engine::Model>();
  body.AddPart(engine::ModelPart::Make(Primitive::Box, {0.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 1.0f}));
  // Without arguments the shadow's size is taken from the model's parts. The rug never enables
  // one, so three models give two shadows.
  body.EnableShadow();
  auto& rug = scene.CreateObject("Rug").AddComponent<engine::Model>();
  rug.AddPart(engine::ModelPart::Make(Primitive::Plane, {}, glm::vec3(3.0f)));
  auto& lamp = scene.CreateObject("Lamp").AddComponent<engine::Model>();
  lamp.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {}, glm::vec3(0.2f)));
  lamp.EnableShadow({0.5f, 0.25f}, 0.2f);
  lamp.Shadow().groundHeight = 3.0f;  // an upper floor
  batch.Collect(scene);

  ASSERT_EQ(batch.Shadows().size(), 2u);
  // The box is 2 wide and 1 deep. Half of each, times 1.15 plus 0.05, gives 1.2 along the turned x
  // axis and 0.625 along the turned z axis. The height is the ground's plus 0.01, so the worker's
  // 1.5 does not lift the shadow.
  const render::ShadowInstance& fitted = batch.Shadows()[0];
  ExpectNear(fitted.center, {2.0f, 0.01f, 0.0f});
  // Half extents of the 2 x 1 footprint, grown a little, turned with the worker.
  ExpectNear(fitted.xAxis, {0.0f, 0.0f, -(1.0f * 1.15f + 0.05f)});
  ExpectNear(fitted.zAxis, {0.5f * 1.15f + 0.05f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(fitted.opacity, 0.35f);
  // Half extents passed to EnableShadow are used as they are, without the growth of a fitted
  // shadow. Only the 0.01 is added, here to a ground height of 3.
  const render::ShadowInstance& given = batch.Shadows()[1];
  ExpectNear(given.center, {0.0f, 3.01f, 0.0f});
  ExpectNear(given.xAxis, {0.5f, 0.0f, 0.0f});
  ExpectNear(given.zAxis, {0.0f, 0.0f, 0.25f});
  EXPECT_FLOAT_EQ(given.opacity, 0.2f);
}

}  // namespace
