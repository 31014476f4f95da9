#include "game/presentation/CoinEffectManager.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "game/presentation/CoinMoveToUI.h"

namespace {

// A camera at the origin looking down -z and a burst of two coins in front
// of it. The coins are so heavy that the pop-up impulse hardly moves them,
// and there is no gravity, so every move the tests see is the fly to the
// coin counter.
class CoinEffectTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.05f;

  CoinEffectTest() {
    scene.GetPhysicsWorld().SetGravity(glm::vec3(0.0f));
    engine::SceneObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.SetTag("MainCamera");
    camera = &cameraObject.AddComponent<engine::Camera>();
    burst = &scene.CreateObject("Payout").AddComponent<CoinEffectManager>();
    for (int i = 0; i < 2; ++i) {
      engine::SceneObject& coin = scene.CreateObject("Coin" + std::to_string(i), &burst->Object());
      coin.SetPosition({static_cast<float>(i), 0.0f, -10.0f});
      coin.AddComponent<engine::Rigidbody>().SetMass(1e6f);
      CoinMoveToUI& mover = coin.AddComponent<CoinMoveToUI>();
      mover._random = &random;
      burst->_coins.push_back(&mover);
      coin.SetActive(false);
    }
    scene.Tick(0.0f);
  }

  glm::vec3 Target() const { return camera->ViewportToWorldPoint({0.8f, 0.95f, 10.0f}); }
  engine::SceneObject& Coin(int i) const { return burst->_coins[static_cast<std::size_t>(i)]->Object(); }
  engine::Rigidbody& Body(int i) const { return *Coin(i).GetComponent<engine::Rigidbody>(); }
  float ToTarget(int i) const { return glm::distance(Coin(i).Position(), Target()); }
  void Frames(int count) {
    for (int f = 0; f < count; ++f) scene.Tick(kFrame);
  }

  engine::CapturedLog log;
  engine::Scene scene{log};
  engine::Random random{11};
  engine::Camera* camera = nullptr;
  CoinEffectManager* burst = nullptr;
};

TEST_F(CoinEffectTest, EveryCoinPopsUpFromRestWithASidewaysPush) {
  Body(0).SetVelocity({3.0f, -4.0f, 5.0f});
  Body(0).SetAngularVelocity({1.0f, 1.0f, 1.0f});
  Body(0).SetKinematic(true);
  burst->PlayEffect();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Coin(i).ActiveSelf());
    EXPECT_FALSE(Body(i).IsKinematic());
    EXPECT_EQ(Body(i).AngularVelocity(), glm::vec3(0.0f));
    EXPECT_EQ(Body(i).InertiaTensor(), glm::vec3(0.0f));
    // The impulse over the mass: straight up, with at most 0.9 x 13 to the sides.
    const glm::vec3 push = Body(i).Velocity() * 1e6f;
    EXPECT_NEAR(push.y, 156.0f, 1e-2f);
    EXPECT_LE(std::abs(push.x), 11.7f + 1e-3f);
    EXPECT_LE(std::abs(push.z), 11.7f + 1e-3f);
  }
  EXPECT_NE(Body(0).Velocity().x, Body(1).Velocity().x);
}

TEST_F(CoinEffectTest, CoinsFallForTwoSecondsThenFlyToTheCounterAndGoBack) {
  const glm::vec3 origin = Coin(0).Position();
  burst->PlayEffect();
  // The fly is allowed from two seconds on, after that frame's updates.
  Frames(40);
  EXPECT_NEAR(glm::distance(Coin(0).Position(), origin), 0.0f, 1e-2f);

  Frames(1);  // the first flying frame
  float left = ToTarget(0);
  EXPECT_NEAR(glm::distance(origin, Target()) - left, 35.0f * kFrame, 1e-2f);
  while (Coin(0).ActiveSelf()) {
    Frames(1);
    if (Coin(0).ActiveSelf()) {
      EXPECT_NEAR(left - ToTarget(0), 35.0f * kFrame, 1e-2f);
      EXPECT_GE(ToTarget(0), 1.0f);
      left = ToTarget(0);
    }
  }
  EXPECT_LT(left, 1.0f + 35.0f * kFrame);
  EXPECT_EQ(Coin(0).Position(), origin);
  EXPECT_FALSE(Body(0).IsKinematic());

  // Hidden coins stay where they are until the next payout.
  Frames(20);
  EXPECT_EQ(Coin(0).Position(), origin);
}

TEST_F(CoinEffectTest, ACoinThatGetsWithinOneUnitOnItsFirstFlyingFrameVanishesAtOnce) {
  const glm::vec3 target = Target();
  const glm::vec3 start = target + glm::vec3(0.0f, -2.5f, 0.0f);  // 1.75 on, 0.75 left
  Coin(0).SetPosition(start);
  burst->PlayEffect();
  Frames(40);
  ASSERT_TRUE(Coin(0).ActiveSelf());
  Frames(1);
  EXPECT_FALSE(Coin(0).ActiveSelf());
  EXPECT_EQ(Coin(0).Position(), start);
}

TEST_F(CoinEffectTest, ASecondPayoutRestartsEveryCoinFromWhereItIs) {
  burst->PlayEffect();
  Frames(20);
  const glm::vec3 moved = Target() + glm::vec3(0.0f, -6.0f, 0.0f);
  Coin(0).SetPosition(moved);  // as far as the first pop-up took it
  burst->PlayEffect();

  // The first play's fly still starts two seconds after it, not after the second.
  Frames(21);
  EXPECT_NEAR(ToTarget(0), 6.0f - 35.0f * kFrame, 1e-2f);
  while (Coin(0).ActiveSelf()) Frames(1);
  EXPECT_EQ(Coin(0).Position(), moved);
}

TEST_F(CoinEffectTest, PlayingAFlyingCoinKeepsItFlyingAndSendsItBackToTheNewStart) {
  burst->PlayEffect();
  Frames(41);  // one flying frame
  ASSERT_TRUE(Coin(0).ActiveSelf());
  const glm::vec3 midway = Coin(0).Position();
  const float left = ToTarget(0);
  burst->PlayEffect();
  Frames(1);
  EXPECT_NEAR(left - ToTarget(0), 35.0f * kFrame, 1e-2f);
  while (Coin(0).ActiveSelf()) Frames(1);
  EXPECT_EQ(Coin(0).Position(), midway);
}

}  // namespace
