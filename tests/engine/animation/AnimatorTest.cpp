/*
 * Checks the named flags and triggers of an animator and when its driver gets to read them. Game
 * code sets them during Update, and the driver runs later in the same frame, consuming triggers as
 * it goes. Names need no declaration before use.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"

namespace {

// Records what it sees of the parameters each frame, consuming "pay".
class RecordingDriver : public engine::AnimationDriver {
 public:
  // Keeps a pointer to the caller's vector, which must exist whenever Animate runs.
  explicit RecordingDriver(std::vector<std::string>& seen) : _seen(&seen) {}
  void Animate(engine::Animator& animator, float) override {
    _seen->push_back(std::string(animator.GetBool("working") ? "working" : "idle") +
                     (animator.ConsumeTrigger("pay") ? "+pay" : ""));
  }

 private:
  std::vector<std::string>* _seen;
};

TEST(AnimatorTest, FlagsAndTriggersByName) {
  engine::CapturedLog log;
  engine::Scene scene(log);
  auto& animator = scene.CreateObject("character").AddComponent<engine::Animator>();
  // A flag that was never set reads as false.
  EXPECT_FALSE(animator.GetBool("dance"));
  animator.SetBool("dance", true);
  animator.SetBool("stop", true);
  animator.SetBool("stop", false);
  EXPECT_TRUE(animator.GetBool("dance"));
  EXPECT_FALSE(animator.GetBool("stop"));

  animator.SetTrigger("tired");
  animator.SetTrigger("soTired");
  animator.ResetTrigger("soTired");
  EXPECT_FALSE(animator.IsTriggerSet("soTired"));
  // Without a driver nothing consumes a trigger: it waits.
  scene.Tick(0.1f);
  // Consuming returns the trigger's state and clears it, so the second call finds nothing.
  EXPECT_TRUE(animator.ConsumeTrigger("tired"));
  EXPECT_FALSE(animator.ConsumeTrigger("tired"));
}

TEST(AnimatorTest, TheDriverSeesTheFramesParametersAfterTheUpdates) {
  struct Worker : engine::Component {
    engine::Animator* animator = nullptr;
    int frame = 0;
    void Update() override {
      ++frame;
      animator->SetBool("working", frame == 2);
      if (frame == 3) animator->SetTrigger("pay");
    }
  };
  engine::CapturedLog log;
  engine::Scene scene(log);
  engine::SceneObject& character = scene.CreateObject("character");
  auto& animator = character.AddComponent<engine::Animator>();
  std::vector<std::string> seen;
  animator.SetDriver(std::make_unique<RecordingDriver>(seen));
  // The worker is added after the animator, yet its values reach the driver in the same frame.
  character.AddComponent<Worker>().animator = &animator;
  for (int i = 0; i < 4; ++i) scene.Tick(0.1f);
  // The trigger set in frame 3 is seen in that frame and gone in frame 4, because the driver
  // consumed it.
  EXPECT_EQ(seen, (std::vector<std::string>{"idle", "working", "idle+pay", "idle"}));
}

}  // namespace
