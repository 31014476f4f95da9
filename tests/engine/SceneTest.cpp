#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Set only between SetUp and TearDown. Each scene is local to its test body, so it is gone before
// TearDown resets the pointer, and hooks run by its destruction still find a trace.
std::vector<std::string>* gTrace = nullptr;

class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string name) : _name(std::move(name)) {}

 protected:
  void Awake() override { gTrace->push_back(_name + ".Awake"); }
  // Neither the routine nor the delayed call shows in the frame that runs Start: the routine waits
  // for a frame before it writes, and even a zero delay is run in the next frame.
  void Start() override {
    gTrace->push_back(_name + ".Start");
    StartRoutine(Work());
    Invoke("Later", 0.0f, [this] { gTrace->push_back(_name + ".Invoke"); });
  }
  void Update() override { gTrace->push_back(_name + ".Update"); }
  void LateUpdate() override { gTrace->push_back(_name + ".LateUpdate"); }
  void OnDestroy() override { gTrace->push_back(_name + ".OnDestroy"); }

 private:
  // Never returns, so it counts as running until the scene stops it; the RunningCount checks
  // depend on that.
  engine::Routine Work() {
    for (;;) {
      co_await engine::NextFrame{};
      gTrace->push_back(_name + ".Routine");
    }
  }
  std::string _name;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { gTrace = &trace; }
  void TearDown() override { gTrace = nullptr; }
  engine::CapturedLog log;
  std::vector<std::string> trace;
};

}  // namespace

TEST_F(SceneTest, AFrameRunsInTheFixedOrder) {
  engine::Scene scene(log);
  scene.AddFrameStartStep([&] { trace.push_back("Input"); });
  scene.CreateObject("a").AddComponent<Recorder>("a");
  scene.Tick(0.1f);
  // Awake runs inside AddComponent, before the Tick, and so comes ahead of the frame's input step.
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "Input", "a.Start", "a.Update", "a.LateUpdate"}));
  trace.clear();
  scene.Tick(0.1f);
  // Routines and delayed calls run between Update and LateUpdate, and Start is not repeated.
  EXPECT_EQ(trace, (std::vector<std::string>{"Input", "a.Update", "a.Routine", "a.Invoke", "a.LateUpdate"}));
}

TEST_F(SceneTest, DestroyIsSweptAfterTheFrameAndStopsRoutines) {
  engine::Scene scene(log);
  engine::SceneObject& parent = scene.CreateObject("parent");
  engine::SceneObject& child = scene.CreateObject("child", &parent);
  child.AddComponent<Recorder>("c");
  scene.Tick(0.1f);
  EXPECT_EQ(scene.Scheduler().RunningCount(), 1u);

  trace.clear();
  // Only the parent is destroyed here; the child must go with it.
  scene.Destroy(parent);
  EXPECT_TRUE(child.IsDestroyed());  // marked now, swept at the end of the frame
  scene.Tick(0.1f);
  // With OnDestroy as the last entry, no hook or routine of the child ran after it.
  EXPECT_EQ(trace.back(), "c.OnDestroy");
  EXPECT_EQ(scene.Find("child"), nullptr);
  EXPECT_EQ(scene.Find("parent"), nullptr);
  EXPECT_EQ(scene.Scheduler().RunningCount(), 0u);
}

TEST_F(SceneTest, DeactivatingStopsRoutinesAndUpdatesOfTheHierarchy) {
  engine::Scene scene(log);
  engine::SceneObject& parent = scene.CreateObject("parent");
  scene.CreateObject("child", &parent).AddComponent<Recorder>("c");
  scene.Tick(0.1f);
  parent.SetActive(false);
  // Checked before the next Tick: the child's routine stops within SetActive, although only its
  // parent was switched off.
  EXPECT_EQ(scene.Scheduler().RunningCount(), 0u);
  trace.clear();
  scene.Tick(0.1f);
  // Leaves open whether a delayed call that was already pending survives the switch-off. An
  // Update, LateUpdate or Routine entry would fail.
  EXPECT_TRUE(trace.empty() || trace == std::vector<std::string>{"c.Invoke"});
}

TEST_F(SceneTest, ParentingKeepsTheWorldPositionAndTagsFindObjects) {
  engine::Scene scene(log);
  engine::SceneObject& parent = scene.CreateObject("parent");
  parent.SetPosition({10, 0, 0});
  parent.SetLocalScale({2, 2, 2});
  engine::SceneObject& child = scene.CreateObject("child");
  child.SetPosition({12, 4, 0});
  // The world position stays, so the local one is worked out from the parent: (12 - 10) / 2 = 1
  // for x and (4 - 0) / 2 = 2 for y.
  child.SetParent(&parent);
  EXPECT_FLOAT_EQ(child.LocalPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(child.LocalPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(child.Position().x, 12.0f);
  child.SetParent(nullptr);
  // Leaving the parent also keeps the world position: y stays 4 and does not fall back to the
  // local 2.
  EXPECT_FLOAT_EQ(child.Position().y, 4.0f);

  child.SetTag("MainCamera");
  EXPECT_EQ(scene.FindWithTag("MainCamera"), &child);
}

namespace {

// Has no per-frame hooks, so the trace holds only steps into and out of play and an idle frame
// adds nothing.
class PlayRecorder : public engine::Component {
 public:
  explicit PlayRecorder(std::string name) : _name(std::move(name)) {}

 protected:
  void OnEnable() override { gTrace->push_back(_name + ".OnEnable"); }
  void Start() override { gTrace->push_back(_name + ".Start"); }
  void OnDisable() override { gTrace->push_back(_name + ".OnDisable"); }
  void OnDestroy() override { gTrace->push_back(_name + ".OnDestroy"); }

 private:
  std::string _name;
};

}  // namespace

TEST_F(SceneTest, OnEnableComesFirstInTheFirstFrameThenWithEveryShowing) {
  engine::Scene scene(log);
  engine::SceneObject& shown = scene.CreateObject("shown");
  shown.AddComponent<PlayRecorder>("a");
  scene.CreateObject("other").AddComponent<PlayRecorder>("b");
  engine::SceneObject& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  scene.CreateObject("child", &hidden).AddComponent<PlayRecorder>("c");
  shown.SetActive(false);
  shown.SetActive(true);
  EXPECT_TRUE(trace.empty());  // nothing is in play before the first frame

  scene.Tick(0.1f);
  // Both OnEnable calls come before the first Start. "c" is missing because its parent is hidden.
  EXPECT_EQ(trace, (std::vector<std::string>{"a.OnEnable", "b.OnEnable", "a.Start", "b.Start"}));
  trace.clear();
  hidden.SetActive(true);  // at once, before the next frame's Start
  EXPECT_EQ(trace, (std::vector<std::string>{"c.OnEnable"}));
  scene.Tick(0.1f);
  // The Tick adds Start alone; OnEnable had already run within SetActive and must not come twice.
  EXPECT_EQ(trace, (std::vector<std::string>{"c.OnEnable", "c.Start"}));

  trace.clear();
  // "c" has started by now, so hiding and showing it gives OnDisable and OnEnable but no second
  // Start.
  hidden.SetActive(false);
  hidden.SetActive(true);
  auto& a = *shown.GetComponent<PlayRecorder>();
  a.SetEnabled(false);
  // Disabling what is already disabled must not call OnDisable again.
  a.SetEnabled(false);
  a.SetEnabled(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "a.OnDisable", "a.OnEnable"}));

  trace.clear();
  scene.CreateObject("late").AddComponent<PlayRecorder>("l");  // added while the scene runs
  scene.Destroy(shown);
  scene.Tick(0.1f);
  // The destroyed object is swept at the end of the frame, so the new component enables and starts
  // first. A component in play gets OnDisable before OnDestroy.
  EXPECT_EQ(trace, (std::vector<std::string>{"l.OnEnable", "l.Start", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneTest, MovingUnderAHiddenParentTakesAComponentOutOfPlay) {
  engine::Scene scene(log);
  engine::SceneObject& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  engine::SceneObject& object = scene.CreateObject("object");
  object.AddComponent<PlayRecorder>("o");
  scene.Tick(0.1f);
  trace.clear();
  // No Tick follows: changing the parent alone must take the component out of play and bring it
  // back.
  object.SetParent(&hidden);
  object.SetParent(nullptr);
  EXPECT_EQ(trace, (std::vector<std::string>{"o.OnDisable", "o.OnEnable"}));
}

TEST_F(SceneTest, StartUpFollowsTheOrderOfObjectCreationWhateverTheOrderComponentsAreAdded) {
  engine::Scene scene(log);
  engine::SceneObject& first = scene.CreateObject("first");
  engine::SceneObject& second = scene.CreateObject("second");
  second.AddComponent<Recorder>("second");
  first.AddComponent<Recorder>("first");
  // Drops the Awake entries, which came in the order the components were added, "second" before
  // "first".
  trace.clear();
  scene.Tick(0.1f);
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace[0], "first.Start");
  EXPECT_EQ(trace[1], "second.Start");
}

TEST_F(SceneTest, AComponentShownLaterStartsOnTheNextFrame) {
  engine::Scene scene(log);
  engine::SceneObject& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Recorder>("late");
  scene.Tick(0.1f);
  // Counts one entry instead of comparing the whole trace, so the other hooks of Recorder don't
  // matter here.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "late.Start"), 0);
  hidden.SetActive(true);
  scene.Tick(0.1f);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "late.Start"), 1);
}

// The start pass is skipped on frames where nothing came into play; a
// component that waited many frames, hidden or disabled, still starts on
// the frame after it comes into play.
TEST_F(SceneTest, AComponentThatWaitedHiddenOrDisabledStartsWhenItComesIntoPlay) {
  engine::Scene scene(log);
  engine::SceneObject& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  scene.CreateObject("child", &hidden).AddComponent<PlayRecorder>("h");
  auto& disabled = scene.CreateObject("disabled").AddComponent<PlayRecorder>("d");
  disabled.SetEnabled(false);
  for (int frame = 0; frame < 5; ++frame) scene.Tick(0.1f);
  EXPECT_TRUE(trace.empty());

  hidden.SetActive(true);
  disabled.SetEnabled(true);
  scene.Tick(0.1f);
  // The OnEnable calls follow the two calls above, made before the Tick; the Start calls come with
  // the Tick.
  EXPECT_EQ(trace, (std::vector<std::string>{"h.OnEnable", "d.OnEnable", "h.Start", "d.Start"}));
}

TEST_F(SceneTest, GetComponentSeesAComponentAddedAfterAnEarlierMiss) {
  engine::Scene scene(log);
  engine::SceneObject& object = scene.CreateObject("object");
  auto& first = object.AddComponent<PlayRecorder>("a");
  // This miss must not be remembered, or the Recorder added below would stay hidden from later
  // lookups.
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  // A lookup by base class also matches derived components, here the only one on the object.
  EXPECT_EQ(object.GetComponent<engine::Component>(), &first);
  auto& added = object.AddComponent<Recorder>("b");
  EXPECT_EQ(object.GetComponent<Recorder>(), &added);
  EXPECT_EQ(object.GetComponent<PlayRecorder>(), &first);
}

namespace {

// Updates by name into the trace, and can hide or destroy objects as it does.
class Actor : public engine::Component {
 public:
  explicit Actor(std::string name) : _name(std::move(name)) {}
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    gTrace->push_back(_name);
    if (onUpdate) onUpdate();
  }

 private:
  std::string _name;
};

}  // namespace

// Updates follow the objects' creation, then the components' order on each
// object, however late a component was added; what an update hides or
// destroys takes effect for the components after it in the same frame,
// except that the components of an object destroyed by its own update still
// have that frame.
TEST_F(SceneTest, UpdatesFollowObjectOrderAndSeeWhatEarlierUpdatesChanged) {
  engine::Scene scene(log);
  engine::SceneObject& first = scene.CreateObject("first");
  engine::SceneObject& second = scene.CreateObject("second");
  engine::SceneObject& grandparent = scene.CreateObject("grandparent");
  engine::SceneObject& parent = scene.CreateObject("parent", &grandparent);
  engine::SceneObject& third = scene.CreateObject("third", &parent);
  second.AddComponent<Actor>("second.a");
  third.AddComponent<Actor>("third");
  scene.Tick(0.1f);
  first.AddComponent<Actor>("first.late");
  second.AddComponent<Actor>("second.late");
  scene.Tick(0.1f);
  trace.clear();
  scene.Tick(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"first.late", "second.a", "second.late", "third"}));

  // The first hides the third's grandparent; the second destroys its own object.
  first.GetComponent<Actor>()->onUpdate = [&] { grandparent.SetActive(false); };
  second.GetComponent<Actor>()->onUpdate = [&] { scene.Destroy(second); };
  trace.clear();
  scene.Tick(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"first.late", "second.a", "second.late"}));
  EXPECT_FALSE(third.ActiveInHierarchy());
  EXPECT_EQ(scene.Find("second"), nullptr);

  // Shown again through a new parent: updates resume.
  first.GetComponent<Actor>()->onUpdate = [&] { scene.Destroy(first); };
  third.SetParent(nullptr);
  EXPECT_TRUE(third.ActiveInHierarchy());
  trace.clear();
  scene.Tick(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"first.late", "third"}));
  trace.clear();
  scene.Tick(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"third"}));
}

// What the updates hide, disable or show takes effect within the same frame
// for whatever is still to come: a component shown for the first time since
// it started has its turn when it comes later in the order, and waits for
// the next frame when its place has passed.
TEST_F(SceneTest, WhatComesIntoPlayDuringTheUpdatesHasItsTurnWhenItIsStillToCome) {
  engine::Scene scene(log);
  std::vector<engine::SceneObject*> objects;
  std::vector<Actor*> actors;
  for (const char* name : {"a", "b", "c", "d"}) {
    objects.push_back(&scene.CreateObject(name));
    actors.push_back(&objects.back()->AddComponent<Actor>(name));
  }
  scene.Tick(0.1f);
  objects[3]->SetActive(false);
  // b hides a, which has had its turn, disables itself and shows d.
  actors[1]->onUpdate = [&] {
    objects[0]->SetActive(false);
    actors[1]->SetEnabled(false);
    objects[3]->SetActive(true);
  };
  trace.clear();
  scene.Tick(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c", "d"}));

  actors[2]->onUpdate = [&] { objects[0]->SetActive(true); };
  trace.clear();
  scene.Tick(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"c", "d"}));
  trace.clear();
  scene.Tick(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "c", "d"}));
}

// A game that starts over in the same scene: the old objects take their
// last steps and stop working, and what is built afterwards (even shown and
// hidden while it is built) comes into play with the next frame, as in a
// new scene, so that nothing runs before its services are handed over.
TEST_F(SceneTest, ClearDestroysEverythingAndTheNextFrameIsAFirstOneAgain) {
  class Shown : public engine::Component {
   protected:
    void OnEnable() override { gTrace->push_back("new.OnEnable"); }
  };
  engine::Scene scene(log);
  engine::SceneObject& parent = scene.CreateObject("parent");
  scene.CreateObject("child", &parent).AddComponent<Recorder>("old");
  scene.Tick(0.1f);
  scene.Tick(0.1f);
  trace.clear();

  scene.Clear();
  EXPECT_EQ(trace, (std::vector<std::string>{"old.OnDestroy"}));
  EXPECT_TRUE(scene.Objects().empty());
  engine::SceneObject& rebuilt = scene.CreateObject("rebuilt");
  rebuilt.AddComponent<Shown>();
  rebuilt.SetActive(false);
  rebuilt.SetActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"old.OnDestroy"}));

  scene.Tick(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"old.OnDestroy", "new.OnEnable"}));
}
