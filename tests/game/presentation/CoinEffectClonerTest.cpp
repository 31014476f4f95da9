#include "game/presentation/CoinEffectCloner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/presentation/CoinEffect.h"
#include "game/presentation/CoinMovement.h"

namespace {

constexpr int kCoins = 3;
constexpr float kMass = 1e6f;  // the push hardly moves a coin, so the flight is all a test sees

// A camera looking at the start point, a scaled parent for the bursts and a
// target three units above the point where a burst appears. Bursts have three
// coins, pushed by (2, 5) and flying after 0.5 to 1.5 seconds.
class CoinEffectClonerTest : public ::testing::Test {
 protected:
  CoinEffectClonerTest() {
    scene.GetPhysicsWorld().SetGravity2D(glm::vec2(0.0f));
    engine::SceneObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.SetPosition({0.0f, 0.0f, 10.0f});
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->LookAt(glm::vec3(0.0f));

    start = &scene.CreateObject("CoinStart");
    parent = &scene.CreateObject("Bursts");
    parent->SetLocalScale(glm::vec3(2.0f));
    target = &scene.CreateObject("CoinTarget");
    target->SetPosition(StartPoint() + glm::vec3(0.0f, 3.0f, 0.0f));

    cloner = &scene.CreateObject("CoinEffectCloner").AddComponent<CoinEffectCloner>();
    cloner->parent = parent;
    cloner->target = target;
    cloner->start = start;
    cloner->effect = [this](engine::Scene& s) -> engine::SceneObject& {
      engine::SceneObject& burst = s.CreateObject("CoinBurst");
      CoinEffect& effect = burst.AddComponent<CoinEffect>();
      effect.addVector = {2.0f, 5.0f};
      effect.movingDelay = {0.5f, 1.5f};
      effect._random = &random;
      for (int i = 0; i < kCoins; ++i) {
        engine::SceneObject& coin = s.CreateObject("Coin" + std::to_string(i), &burst);
        coin.AddComponent<engine::Rigidbody2D>().SetMass(kMass);
        coin.AddComponent<CoinMovement>();
        effect.coins.push_back(&coin);
      }
      return burst;
    };
    scene.Tick(0.0f);
  }

  glm::vec3 StartPoint() const { return camera->WorldToScreenPoint(start->Position()); }
  void PressW() {
    scene.GetInput().KeyPressed("W");
    scene.Tick(kFrame);
  }
  std::vector<engine::SceneObject*> Bursts() const { return parent->Children(); }

  static constexpr float kFrame = 1.0f / 60.0f;
  engine::CapturedLog log;
  engine::Scene scene{log};
  engine::Random random{21};
  engine::Camera* camera = nullptr;
  engine::SceneObject* start = nullptr;
  engine::SceneObject* parent = nullptr;
  engine::SceneObject* target = nullptr;
  CoinEffectCloner* cloner = nullptr;
};

TEST_F(CoinEffectClonerTest, EachPressOfWStartsANewBurstAtTheScreenPointOfTheStart) {
  EXPECT_EQ(CoinEffectCloner::instance, cloner);
  scene.Tick(kFrame);
  EXPECT_TRUE(Bursts().empty());
  PressW();
  ASSERT_EQ(Bursts().size(), 1u);
  engine::SceneObject& burst = *Bursts()[0];
  const glm::vec3 expected = StartPoint();
  EXPECT_NEAR(burst.Position().x, expected.x, 1e-3f);
  EXPECT_NEAR(burst.Position().y, expected.y, 1e-3f);
  EXPECT_EQ(burst.LocalScale(), glm::vec3(1.0f));
  const CoinEffect& effect = *burst.GetComponent<CoinEffect>();
  EXPECT_EQ(effect.target, target);
  // Every coin got one push: sideways by 2 either way and up by 5, plus a
  // point of the unit circle.
  for (engine::SceneObject* coin : effect.coins) {
    const glm::vec2 push = coin->GetComponent<engine::Rigidbody2D>()->Velocity() * kMass;
    EXPECT_GE(std::abs(push.x), 1.0f - 1e-3f);
    EXPECT_LE(std::abs(push.x), 3.0f + 1e-3f);
    EXPECT_GE(push.y, 4.0f - 1e-3f);
    EXPECT_LE(push.y, 6.0f + 1e-3f);
  }

  // Further presses while the first burst is on its way start more bursts.
  scene.Tick(0.3f);
  PressW();
  PressW();
  EXPECT_EQ(Bursts().size(), 3u);
}

TEST_F(CoinEffectClonerTest, CoinsLeaveAfterTheRandomDelayOneFiftiethApartAndVanishAtTheTarget) {
  PressW();
  const double created = scene.Time();
  const CoinEffect& effect = *Bursts()[0]->GetComponent<CoinEffect>();
  std::vector<std::weak_ptr<const bool>> alive;
  std::vector<CoinMovement*> movers;
  for (engine::SceneObject* coin : effect.coins) {
    movers.push_back(coin->GetComponent<CoinMovement>());
    alive.push_back(movers.back()->Alive());
  }

  // Fine frames, so that the times are read to the millisecond.
  std::vector<std::optional<double>> left(kCoins);
  bool flying = false;
  while (scene.Time() - created < 3.0) {
    scene.Tick(0.001f);
    for (int i = 0; i < kCoins; ++i)
      if (!left[i] && !alive[i].expired() && movers[i]->_startMovement) left[i] = scene.Time() - created;
    if (!Bursts().empty()) flying = flying || effect.isMoving;
  }
  for (int i = 0; i < kCoins; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(left[i]);
    EXPECT_GE(*left[i], 0.5);
    EXPECT_LE(*left[i], 1.5 + i / 50.0 + 0.003);
    EXPECT_NEAR(*left[i] - *left[0], i / 50.0, 0.0025);
    EXPECT_TRUE(alive[i].expired());  // arrived and gone
  }
  EXPECT_TRUE(flying);
  // Emptied, the burst has gone too.
  EXPECT_TRUE(Bursts().empty());
}

}  // namespace
