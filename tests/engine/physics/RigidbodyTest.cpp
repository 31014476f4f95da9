/*
 * Steps rigid bodies through Scene::Tick and compares velocity, position and rotation with
 * hand-worked numbers. Tick takes frame time, which physics uses up in fixed steps of 0.02 s,
 * carrying the rest over to the next frame. Some forces change the velocity at once and others
 * wait for the next step, which is why some checks come before a tick and some after it. The last
 * test covers the 2D body, which turns about z and counts in degrees.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/Scene.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

class RigidbodyTest : public ::testing::Test {
 protected:
  // Serves both body types, since either is a component added to an object that has already been
  // placed.
  template <typename Body>
  Body& MakeBody(const glm::vec3& position = glm::vec3(0.0f)) {
    engine::SceneObject& object = scene.CreateObject("body");
    object.SetPosition(position);
    return object.AddComponent<Body>();
  }
  engine::CapturedLog log;
  engine::Scene scene{log};
};

TEST_F(RigidbodyTest, FallsUnderGravityOnTheFixedStep) {
  auto& body = MakeBody<engine::Rigidbody>({0, 10, 0});
  // 0.05 s of frame time is two steps of 0.02 s; 0.01 s waits for the next frame.
  scene.Tick(0.05f);
  EXPECT_FLOAT_EQ(body.Velocity().y, -0.3924f);
  // Semi-implicit Euler: each step moves by the velocity after that step.
  EXPECT_FLOAT_EQ(body.Object().Position().y, 10.0f - 0.003924f - 0.007848f);
  // The 0.01 s left over plus this 0.01 s makes a third step: -9.81 * 0.06 = -0.5886.
  scene.Tick(0.01f);
  EXPECT_FLOAT_EQ(body.Velocity().y, -0.5886f);
}

TEST_F(RigidbodyTest, PhysicsRunsBeforeTheUpdatesOfTheFrame) {
  struct Watcher : engine::Component {
    float seenY = 0.0f;
    void Update() override { seenY = Object().Position().y; }
  };
  auto& body = MakeBody<engine::Rigidbody>();
  auto& watcher = body.Object().AddComponent<Watcher>();
  // Exactly one step. Had Update run first, seenY would still be 0 while the body ended lower.
  scene.Tick(0.02f);
  EXPECT_FLOAT_EQ(watcher.seenY, body.Object().Position().y);
  EXPECT_LT(watcher.seenY, 0.0f);
}

TEST_F(RigidbodyTest, ForceModes) {
  auto& body = MakeBody<engine::Rigidbody>();
  body.SetUseGravity(false);
  body.SetMass(2.0f);
  // An impulse is divided by the mass, 10 / 2 = 5, whereas the velocity change below ignores it.
  body.AddForce({0, 10, 0}, engine::ForceMode::Impulse);
  EXPECT_FLOAT_EQ(body.Velocity().y, 5.0f);
  body.AddForce({1, 0, 0}, engine::ForceMode::VelocityChange);
  EXPECT_FLOAT_EQ(body.Velocity().x, 1.0f);
  body.AddForce({0, 0, 100}, engine::ForceMode::Force);  // acts over the next step only
  EXPECT_FLOAT_EQ(body.Velocity().z, 0.0f);
  // The waiting force gives 100 / 2 * 0.02 = 1 along z, while y moves by 5 * 0.02 = 0.1.
  scene.Tick(0.02f);
  EXPECT_FLOAT_EQ(body.Velocity().z, 1.0f);
  EXPECT_FLOAT_EQ(body.Object().Position().y, 0.1f);
  // A second step leaves z at 1, so the force was used up by the first.
  scene.Tick(0.02f);
  EXPECT_FLOAT_EQ(body.Velocity().z, 1.0f);
}

TEST_F(RigidbodyTest, KinematicAndInactiveBodiesStayPut) {
  auto& kinematic = MakeBody<engine::Rigidbody>({0, 1, 0});
  kinematic.SetKinematic(true);
  // An impulse kept for later would throw the body upwards once it is dynamic again, and the last
  // check would fail.
  kinematic.AddForce({0, 100, 0}, engine::ForceMode::Impulse);
  auto& hidden = MakeBody<engine::Rigidbody>({0, 2, 0});
  hidden.Object().SetActive(false);
  scene.Tick(0.1f);
  EXPECT_EQ(kinematic.Velocity(), glm::vec3(0.0f));
  EXPECT_FLOAT_EQ(kinematic.Object().Position().y, 1.0f);
  EXPECT_FLOAT_EQ(hidden.Object().Position().y, 2.0f);

  // Made dynamic again, it falls from where it was left.
  kinematic.SetKinematic(false);
  scene.Tick(0.02f);
  EXPECT_LT(kinematic.Object().Position().y, 1.0f);
}

TEST_F(RigidbodyTest, ZeroInertiaLocksRotationAgainstTorque) {
  auto& body = MakeBody<engine::Rigidbody>();
  body.SetUseGravity(false);
  body.SetInertiaTensor({0, 2, 0});
  // Only y has inertia, giving 4 / 2 = 2 rad/s; the zero entries on x and z yield no spin instead
  // of a division by zero.
  body.AddTorque({5, 4, 5}, engine::ForceMode::Impulse);
  EXPECT_EQ(body.AngularVelocity(), glm::vec3(0, 2, 0));
  scene.Tick(0.02f);
  const glm::quat expected = glm::angleAxis(0.04f, glm::vec3(0, 1, 0));
  // A dot product near 1 means two unit quaternions are the same rotation, here 2 rad/s * 0.02 s =
  // 0.04 rad.
  EXPECT_NEAR(glm::dot(body.Object().Rotation(), expected), 1.0f, 1e-6f);
}

TEST_F(RigidbodyTest, ALongFrameRunsAtMostAThirdOfASecondOfPhysics) {
  auto& body = MakeBody<engine::Rigidbody>();
  scene.Tick(60.0f);
  // floor((1/3) / 0.02) = 16 steps.
  EXPECT_FLOAT_EQ(body.Velocity().y, -9.81f * 0.02f * 16.0f);
}

TEST_F(RigidbodyTest, Body2DMovesInItsPlaneAndTurnsInDegrees) {
  auto& body = MakeBody<engine::Rigidbody2D>({1, 2, 7});
  body.SetGravityScale(0.5f);
  body.SetMass(4.0f);
  // 8 / 4 = 2 along x, so one step carries x from 1 to 1.04.
  body.AddForce({8, 0}, engine::ForceMode2D::Impulse);
  EXPECT_EQ(body.Velocity(), glm::vec2(2, 0));
  body.SetAngularVelocity(90.0f);
  scene.Tick(0.02f);
  EXPECT_FLOAT_EQ(body.Velocity().y, -9.81f * 0.5f * 0.02f);
  EXPECT_FLOAT_EQ(body.Object().Position().x, 1.04f);
  EXPECT_FLOAT_EQ(body.Object().Position().z, 7.0f);
  // 90 degrees per second over 0.02 s is 1.8 degrees.
  const glm::quat expected = glm::angleAxis(glm::radians(1.8f), glm::vec3(0, 0, 1));
  EXPECT_NEAR(glm::dot(body.Object().Rotation(), expected), 1.0f, 1e-6f);

  // A torque impulse of I x 1 rad/s adds one radian per second, in degrees.
  body.SetInertia(2.0f);
  body.AddTorque(2.0f, engine::ForceMode2D::Impulse);
  EXPECT_NEAR(body.AngularVelocity(), 90.0f + 57.29578f, 1e-3f);

  body.SetKinematic(true);
  // Cleared so that only gravity or the impulse below could move the body during the tick.
  body.SetVelocity({0, 0});
  const glm::vec3 held = body.Object().Position();
  body.AddForce({100, 100}, engine::ForceMode2D::Impulse);
  scene.Tick(0.1f);
  EXPECT_EQ(body.Object().Position(), held);
}

}  // namespace
