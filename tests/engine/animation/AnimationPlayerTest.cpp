#include "engine/animation/AnimationPlayer.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"

namespace {

class AnimationPlayerTest : public ::testing::Test {
 protected:
  AnimationPlayerTest() {
    engine::SceneObject& icon = scene.CreateObject("icon");
    // A rest scale other than 1 shows that the clip multiplies it: the peak is 2 * 1.5 = 3.
    icon.SetLocalScale({2, 2, 2});
    player = &icon.AddComponent<engine::AnimationPlayer>();
    player->AddClip("morale", engine::AnimationClip::Pulse(0.3f, 1.5f));
  }
  float ScaleX() const { return player->Object().LocalScale().x; }

  engine::CapturedLog log;
  engine::Scene scene{log};
  engine::AnimationPlayer* player;
};

TEST_F(AnimationPlayerTest, APulseGrowsAndComesBackToTheRestScale) {
  player->Play("morale");
  EXPECT_TRUE(player->IsPlaying("morale"));
  scene.Tick(0.15f);  // halfway: the peak
  EXPECT_NEAR(ScaleX(), 3.0f, 1e-5f);
  scene.Tick(0.1f);
  EXPECT_GT(ScaleX(), 2.0f);
  scene.Tick(0.1f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->Object().LocalScale(), glm::vec3(2.0f));
}

TEST_F(AnimationPlayerTest, APlayerIdleForFramesPlaysItsNextClip) {
  player->Play("morale");
  scene.Tick(0.4f);
  scene.Tick(0.4f);
  EXPECT_FALSE(player->IsPlaying());
  player->Play("morale");
  scene.Tick(0.15f);
  EXPECT_NEAR(ScaleX(), 3.0f, 1e-5f);
}

TEST_F(AnimationPlayerTest, ReplayingMidwayStartsOverFromTheRestScale) {
  player->Play("morale");
  scene.Tick(0.15f);
  // The scale is 3 at this moment. Taking that as the new rest scale would make the icon grow with
  // each replay.
  player->Play("morale");  // as the angry icon replays every second
  scene.Tick(0.05f);
  EXPECT_LT(ScaleX(), 3.0f);
  scene.Tick(0.3f);
  EXPECT_EQ(player->Object().LocalScale(), glm::vec3(2.0f));
}

TEST_F(AnimationPlayerTest, OffsetsMoveWithOtherMotionAndAnUnknownClipIsLogged) {
  player->AddClip("hop", {0.2f, [](float t) { return engine::ClipPose{glm::vec3(1.0f), glm::vec3(0, t, 0)}; }});
  player->Play("hop");
  scene.Tick(0.1f);
  // Moves the object while the clip is lifting it. At the end only the clip's own offset may be
  // taken away, which leaves (5, 0, 0).
  player->Object().SetLocalPosition(player->Object().LocalPosition() + glm::vec3(5, 0, 0));
  scene.Tick(0.2f);
  EXPECT_EQ(player->Object().LocalPosition(), glm::vec3(5, 0, 0));

  player->Play("coin");
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"\"icon\" has no animation clip \"coin\""});
}

}  // namespace
