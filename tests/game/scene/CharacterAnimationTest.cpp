#include "game/scene/CharacterAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/model/Model.h"
#include "game/scene/CharacterRig.h"
#include "game/scene/CharacterBuilder.h"
#include "game/scene/CharacterLook.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One seated employee at the origin, facing +z, posed by hand frame by frame.
class CharacterAnimationTest : public ::testing::Test {
 protected:
  // Calls Animate in steps of a sixtieth, so one second is about 60 frames. The highest point is
  // kept along the way because a jump is over by the time Run returns. Run never resets it; a test
  // does that before the move it wants to measure.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      animation.Animate(animator, kFrame);
      highest = std::max(highest, Shown().object->Position().y);
    }
  }
  const officescene::CharacterRig::Look& Shown() const { return built.rig.looks.front(); }
  // Where the right hand is, relative to its shoulder, in the body's space.
  glm::vec3 HandFromShoulder() const {
    return Shown().model->Parts()[Shown().rightHand].offset - officescene::CharacterRig::RightShoulder;
  }
  // The z part of the body's turned up vector: 0 when upright, and 0.5 for a forward tilt of 30
  // degrees.
  float Lean() const { return (Shown().object->Rotation() * glm::vec3(0.0f, 1.0f, 0.0f)).z; }
  // Green as a share of the face's resting colour, so 1 means unchanged and less means redder,
  // whatever the skin tone.
  float FaceGreen() const { return Shown().model->Parts()[Shown().face].color.y / Shown().rest[Shown().face].color.y; }

  engine::CapturedLog log;
  engine::Scene scene{log};
  engine::SceneObject& root = scene.CreateObject("root");
  officescene::CharacterBuilder::Built built =
      officescene::CharacterBuilder::Build(root, "Character", officescene::Person::ForDesk(0));
  engine::Animator& animator = *built.animator;
  // The animation asks for this through a lambda that reads the member on each call, so a test can
  // change it between runs.
  bool rested = false;
  officescene::CharacterAnimation animation{built.rig, [this] { return rested; }};
  float highest = 0.0f;
};

}  // namespace

TEST_F(CharacterAnimationTest, TypingHandsReachForwardAndPayJumpsOnce) {
  animator.SetBool("working", true);
  Run(1.0f);
  EXPECT_GT(HandFromShoulder().z, 0.3f);
  EXPECT_LT(HandFromShoulder().y, 0.0f);
  const float seated = Shown().object->Position().y;

  highest = 0.0f;
  animator.SetTrigger("pay");
  Run(1.0f);
  // The trigger has been used up, so the pay jump can't start again by itself.
  EXPECT_FALSE(animator.IsTriggerSet("pay"));
  EXPECT_GT(highest, seated + 0.25f);
  EXPECT_NEAR(Shown().object->Position().y, seated, 0.03f);
}

TEST_F(CharacterAnimationTest, AnAngryEmployeeRaisesFistsAndReddensUntilStopped) {
  animator.SetBool("working", true);
  animator.SetBool("stop", true);
  Run(1.0f);
  EXPECT_GT(HandFromShoulder().y, 0.2f);
  EXPECT_LT(FaceGreen(), 0.9f);

  // "working" is still on, so the hands go back below the shoulders to typing.
  animator.SetBool("stop", false);
  Run(1.0f);
  EXPECT_LT(HandFromShoulder().y, 0.0f);
  EXPECT_FLOAT_EQ(FaceGreen(), 1.0f);
}

TEST_F(CharacterAnimationTest, TheSlumpDeepensWithEachStepAndLiftsOnceRested) {
  Run(1.0f);
  const float upright = Lean();
  animator.SetTrigger("tired");
  Run(2.0f);
  const float tired = Lean();
  animator.SetTrigger("soTired");
  Run(2.0f);
  // The same trigger a second time must deepen the slump further, making three steps in all.
  animator.SetTrigger("soTired");
  Run(2.0f);
  const float exhausted = Lean();
  EXPECT_GT(tired, upright + 0.05f);
  EXPECT_GT(exhausted, tired + 0.05f);

  // Morale steps keep setting "stop" off; only the restored morale lifts the slump.
  animator.SetBool("stop", false);
  Run(2.0f);
  EXPECT_FLOAT_EQ(Lean(), exhausted);
  rested = true;
  Run(2.0f);
  EXPECT_NEAR(Lean(), upright, 0.02f);
}

// The parts of a look are posed when they are read: a look hidden before it
// was read still shows the pose of the last frame it was shown in, not a
// later one. A twin employee who kept that look on shows what it must be.
TEST_F(CharacterAnimationTest, AHiddenLookKeepsThePoseOfTheLastFrameItWasShownIn) {
  officescene::CharacterBuilder::Built twin =
      officescene::CharacterBuilder::Build(root, "Twin", officescene::Person::ForDesk(0));
  officescene::CharacterAnimation twinAnimation{twin.rig, [] { return false; }};
  animator.SetBool("working", true);
  twin.animator->SetBool("working", true);
  for (int frame = 0; frame < 30; ++frame) {
    animation.Animate(animator, kFrame);
    twinAnimation.Animate(*twin.animator, kFrame);
  }
  built.looks[0]->SetActive(false);
  built.looks[1]->SetActive(true);
  Run(0.5f);
  const officescene::CharacterRig::Look& second = built.rig.looks[1];
  EXPECT_NE(second.model->Parts()[second.rightHand].offset,
            HandFromShoulder() + officescene::CharacterRig::RightShoulder);
  EXPECT_EQ(HandFromShoulder(), twin.rig.looks[0].model->Parts()[twin.rig.looks[0].rightHand].offset -
                                    officescene::CharacterRig::RightShoulder);
}
