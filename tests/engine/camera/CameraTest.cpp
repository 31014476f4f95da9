#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Scene.h"

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    // Pixel results depend on this size; its middle is (540, 960).
    scene.SetScreenSize({1080, 1920});
    engine::SceneObject& object = scene.CreateObject("camera");
    object.SetTag("MainCamera");
    // Off the target in x, y and z, so a swapped or mirrored axis would show in the results.
    object.SetPosition({2, 12, -9});
    camera = &object.AddComponent<engine::Camera>();
    camera->LookAt({0, 0, 1});
  }
  engine::CapturedLog log;
  engine::Scene scene{log};
  engine::Camera* camera;
};

TEST_F(CameraTest, MainIsTheCameraOfTheActiveObjectTaggedMainCamera) {
  EXPECT_EQ(engine::Camera::Main(scene), camera);
  camera->Object().SetActive(false);
  EXPECT_EQ(engine::Camera::Main(scene), nullptr);

  engine::SceneObject& other = scene.CreateObject("other");
  auto& second = other.AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(scene), nullptr);  // not tagged
  other.SetTag("MainCamera");
  EXPECT_EQ(engine::Camera::Main(scene), &second);

  // Objects count in the order the scene made them, by their first camera,
  // whenever that camera was added; a disabled one passes to the next object.
  engine::SceneObject& third = scene.CreateObject("third");
  third.SetTag("MainCamera");
  auto& thirdCamera = third.AddComponent<engine::Camera>();
  camera->Object().SetActive(true);
  engine::SceneObject& earliest = *scene.Find("camera");
  EXPECT_EQ(engine::Camera::Main(scene), camera);
  camera->SetEnabled(false);
  earliest.AddComponent<engine::Camera>();  // second on its object: does not count
  EXPECT_EQ(engine::Camera::Main(scene), &second);
  scene.Destroy(other);
  EXPECT_EQ(engine::Camera::Main(scene), &thirdCamera);
  scene.Tick(0.1f);
  EXPECT_EQ(engine::Camera::Main(scene), &thirdCamera);
}

TEST_F(CameraTest, LookAtPutsTheTargetInTheMiddleOfTheScreen) {
  const glm::vec3 screen = camera->WorldToScreenPoint({0, 0, 1});
  EXPECT_NEAR(screen.x, 540.0f, 1e-2f);
  EXPECT_NEAR(screen.y, 960.0f, 1e-2f);
  // z is the depth along the view. The target lies on the view axis, so its depth is the full
  // distance, the root of 4 + 144 + 100, about 15.75.
  EXPECT_NEAR(screen.z, glm::length(glm::vec3(2, 12, -10)), 1e-4f);
  // The camera views along its local -z; up on screen stays up in the world.
  ExpectNear(-camera->Object().Forward(), glm::normalize(glm::vec3(-2, -12, 10)), 1e-5f);
  // Screen y grows upwards: a point one unit higher in the world has the larger value.
  EXPECT_GT(camera->WorldToScreenPoint({0, 1, 1}).y, screen.y);
}

TEST_F(CameraTest, ScreenPointToRayAndWorldToScreenPointAreInverse) {
  // Two opposite corners, the middle and one uneven point, so that errors growing away from the
  // centre show up.
  for (const glm::vec2 pixel : {glm::vec2(0, 0), glm::vec2(540, 960), glm::vec2(1080, 1920), glm::vec2(100, 1700)}) {
    const engine::Ray ray = camera->ScreenPointToRay(pixel);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // Two points along one ray must land on the same pixel, which tests its direction as well as
    // its origin.
    for (const float along : {1.0f, 25.0f}) {
      const glm::vec3 back = camera->WorldToScreenPoint(ray.GetPoint(along));
      EXPECT_NEAR(back.x, pixel.x, 0.05f);
      EXPECT_NEAR(back.y, pixel.y, 0.05f);
    }
  }
  // The ray starts on the near plane.
  EXPECT_NEAR(camera->WorldToScreenPoint(camera->ScreenPointToRay({300, 400}).origin).z, camera->nearClipPlane, 1e-5f);
}

TEST_F(CameraTest, MatricesAgreeWithTheScreenConversions) {
  // What the renderer draws must land where the touch code looks.
  const glm::mat4 viewProjection = camera->Projection() * camera->View();
  for (const glm::vec3 world : {glm::vec3(0, 0, 1), glm::vec3(3, 1, 4), glm::vec3(-5, 0, 8)}) {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    // Dividing by w gives -1 to 1 across the screen; adding 1 and halving gives 0 to 1, which the
    // screen size turns into pixels. A point in the middle gives 0, then 0.5, then 540 across.
    const glm::vec2 pixels = (glm::vec2(clip) / clip.w + 1.0f) * 0.5f * scene.ScreenSize();
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(pixels.x, screen.x, 0.05f);
    EXPECT_NEAR(pixels.y, screen.y, 0.05f);
    EXPECT_NEAR(clip.w, screen.z, 1e-4f);  // the depth is the eye distance along the view
  }
}

TEST_F(CameraTest, ViewportToWorldPointPlacesAPointAtADepth) {
  const glm::vec3 viewDirection = -camera->Object().Forward();
  ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 10.0f}), camera->Object().Position() + viewDirection * 10.0f,
             1e-4f);
  const glm::vec3 corner = camera->WorldToScreenPoint(camera->ViewportToWorldPoint({0.8f, 0.95f, 10.0f}));
  // Viewport fractions scale by the screen size, 0.8 * 1080 = 864 and 0.95 * 1920 = 1824, and the
  // depth of 10 comes back unchanged.
  ExpectNear(corner, {0.8f * 1080.0f, 0.95f * 1920.0f, 10.0f}, 0.05f);
}

TEST_F(CameraTest, AZeroSizedScreenKeepsTheProjectionFinite) {
  // Width divided by height would be 0 / 0 here, and the resulting NaN would spread into the ray
  // and the matrix.
  scene.SetScreenSize({0, 0});
  const engine::Ray ray = camera->ScreenPointToRay({0, 0});
  EXPECT_TRUE(std::isfinite(ray.direction.x) && std::isfinite(ray.direction.y) && std::isfinite(ray.direction.z));
  EXPECT_TRUE(std::isfinite(camera->Projection()[0][0]));
}

}  // namespace
