#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerImp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerConfig.h"

using namespace MiniModule::EmployeeTaskManager;

namespace {

// A desk slot's work routine, reduced to what the timer sees of it: every
// tick it takes a tick's work off its task and asks whether it is finished.
class Worker : public engine::Component {
 public:
  void Work(EmployeeTaskManagerController& timer, std::shared_ptr<Task> task) {
    // The handle is kept because Loop passes it to CheckFinished, which stops the routine through
    // it. Loop waits before it first reads the member, so the handle is stored by then.
    routine = StartRoutine(Loop(timer, std::move(task)));
  }
  engine::RoutineHandle routine;
  int ticks = 0;
  int finishes = 0;

 private:
  engine::Routine Loop(EmployeeTaskManagerController& timer, std::shared_ptr<Task> task) {
    for (;;) {
      co_await engine::WaitSeconds{timer.DataSO().WorkTick_Seconds()};
      ++ticks;
      task->ReduceRemainingTimeBy(timer.DataSO().WorkTick_Seconds());
      // A finished task makes CheckFinished stop this very routine, so the endless loop does not
      // resume after its next co_await.
      if (timer.CheckFinished(task, routine)) ++finishes;
    }
  }
};

// Supplies a routine that never ends by itself, so if it is no longer running, something stopped
// it.
class Idle : public engine::Component {
 public:
  engine::RoutineHandle Begin() { return StartRoutine(Wait()); }

 private:
  engine::Routine Wait() {
    for (;;) co_await engine::NextFrame{};
  }
};

class EmployeeTaskManagerImpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The module's own scope puts the timer on a new object of the scene.
    config._dataSO = &dataSO;
    config.Configure(container);
    container.Build();
    timer = &container.Resolve<EmployeeTaskManagerController>();
    const std::pair<const char*, EmployeeTaskManagerController::TaskEvent*> events[] = {
        {"StartedNew", &timer->OnStartedNew()},
        {"Paused", &timer->OnPaused()},
        {"Resumed", &timer->OnResumed()},
        {"Ticked", &timer->OnTicked()},
        {"TickedFaster", &timer->OnTickedFaster()},
        {"Finished", &timer->OnFinished()},
        {"ResetRemainingTime", &timer->OnResetRemainingTime()}};
    for (const auto& [name, event] : events)
      event->Subscribe([this, name = std::string(name)](std::shared_ptr<Task> task) {
        trace.push_back(name + (task ? "" : "(none)"));
      });
  }

  std::shared_ptr<Task> NewTask(float remaining) {
    auto task = std::make_shared<Task>(0, 24.0f, TaskColor::Green, 20.0f, 20.0f);
    // Set directly, so a test can start at zero or below; BaseTime stays at the constructor's 24.
    task->RemainingTime = remaining;
    return task;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Tick(0.1f);
  }

  engine::CapturedLog log;
  engine::Scene scene{log};
  EmployeeTaskManagerDataSO dataSO;
  EmployeeTaskManagerConfig& config = scene.CreateObject("scope").AddComponent<EmployeeTaskManagerConfig>();
  engine::Container container;
  EmployeeTaskManagerController* timer = nullptr;
  std::vector<std::string> trace;
};

}  // namespace

TEST_F(EmployeeTaskManagerImpTest, TheScopePutsTheTimerOnANewObjectUnderAllItsInterfaces) {
  auto* object = scene.Find("EmployeeTaskManagerImp");
  ASSERT_NE(object, nullptr);
  auto* component = object->GetComponent<EmployeeTaskManagerImp>();
  // The casts compare addresses of base subobjects, which can differ from the component's own
  // address under multiple inheritance.
  EXPECT_EQ(static_cast<EmployeeTaskManagerController*>(component), timer);
  EXPECT_EQ(&container.Resolve<engine::IInitializable>(), static_cast<engine::IInitializable*>(component));
  EXPECT_EQ(&timer->DataSO(), &dataSO);
}

TEST_F(EmployeeTaskManagerImpTest, CheckFinishedEndsOnlyAFinishedTaskWithARoutine) {
  auto& idle = scene.CreateObject("slot").AddComponent<Idle>();
  struct Case {
    float remaining;
    bool withRoutine;
    bool finished;
  };
  for (const Case c :
       {Case{0.0f, true, true}, Case{-0.5f, true, true}, Case{0.1f, true, false}, Case{-3.0f, false, false}}) {
    trace.clear();
    const engine::RoutineHandle routine = idle.Begin();
    const auto task = NewTask(c.remaining);
    EXPECT_EQ(timer->CheckFinished(task, c.withRoutine ? routine : engine::RoutineHandle{}), c.finished) << c.remaining;
    EXPECT_EQ(scene.Scheduler().IsRunning(routine), !c.finished) << c.remaining;
    EXPECT_EQ(trace, c.finished ? std::vector<std::string>{"Finished"} : std::vector<std::string>{}) << c.remaining;
    idle.StopAllRoutines();
  }
}

TEST_F(EmployeeTaskManagerImpTest, ASlotsRoutineStopsOnTheTickThatFinishesItsTask) {
  auto& worker = scene.CreateObject("slot").AddComponent<Worker>();
  worker.Work(*timer, NewTask(0.4f));  // exactly two ticks of work
  // The task falls from 0.4 to 0.2 and then to 0. These 2 s leave room for about ten ticks, so a
  // count of 2 shows that the routine stopped.
  Frames(20);
  EXPECT_EQ(worker.ticks, 2);
  EXPECT_EQ(worker.finishes, 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"Finished"}));
  EXPECT_FALSE(scene.Scheduler().IsRunning(worker.routine));
}

TEST_F(EmployeeTaskManagerImpTest, TheLoopTicksOneTickAfterResumeAndKeepsFallingUntilPaused) {
  const auto task = NewTask(0.0f);
  // StartNew replaces both the base of 24 and the remaining 0 with 0.5.
  timer->StartNew(task, 0.5f);
  EXPECT_EQ(timer->GetCurrent(), task);
  EXPECT_EQ(task->BaseTime, 0.5f);
  EXPECT_EQ(task->RemainingTime, 0.5f);

  timer->Resume();
  // One frame is half a tick, so only Resumed has followed; the second frame completes the tick
  // and takes 0.5 down to 0.3.
  Frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"StartedNew", "Resumed"}));
  Frames(1);
  EXPECT_EQ(trace.back(), "Ticked");
  EXPECT_FLOAT_EQ(task->RemainingTime, 0.3f);

  // Six frames add three ticks, four in all: 0.3 - 0.6 = -0.3.
  Frames(6);  // past zero: the loop does not look for the end of the task
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "Ticked"), 4);
  EXPECT_LT(task->RemainingTime, 0.0f);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "Finished"), 0);

  timer->Pause();
  const float pausedAt = task->RemainingTime;
  Frames(10);
  EXPECT_EQ(task->RemainingTime, pausedAt);
  EXPECT_EQ(trace.back(), "Paused");
}

TEST_F(EmployeeTaskManagerImpTest, PauseAndResumeAnnounceOnlyARealChange) {
  timer->StartNew(NewTask(0.0f), 10.0f);
  trace.clear();
  timer->Pause();  // idle: nothing to pause
  EXPECT_TRUE(trace.empty());

  timer->Resume();
  // The count covers the whole scene, so it is compared with a baseline taken while the loop runs.
  const std::size_t routines = scene.Scheduler().RunningCount();
  timer->Resume();  // already running: no second routine
  EXPECT_EQ(scene.Scheduler().RunningCount(), routines);
  timer->Pause();
  timer->Pause();
  EXPECT_EQ(trace, (std::vector<std::string>{"Resumed", "Paused"}));
  EXPECT_EQ(scene.Scheduler().RunningCount(), routines - 1);
}

TEST_F(EmployeeTaskManagerImpTest, WorkFasterActsUnlessPaused) {
  const auto task = NewTask(0.0f);
  timer->StartNew(task, 10.0f);
  timer->WorkFaster();  // idle counts as not paused
  // An accepted call takes 1 s off: 10 to 9 here, 9 to 8 after the second Resume.
  EXPECT_EQ(task->RemainingTime, 9.0f);

  timer->Resume();
  timer->Pause();
  trace.clear();
  timer->WorkFaster();
  EXPECT_EQ(task->RemainingTime, 9.0f);
  EXPECT_TRUE(trace.empty());

  timer->Resume();
  timer->WorkFaster();
  EXPECT_EQ(task->RemainingTime, 8.0f);
  EXPECT_EQ(trace, (std::vector<std::string>{"Resumed", "TickedFaster"}));
}

TEST_F(EmployeeTaskManagerImpTest, ResetRemainingTimeSetsTheCurrentTasksTime) {
  const auto task = NewTask(0.0f);
  timer->StartNew(task, 30.0f);
  timer->ResetRemainingTime(10.0f);
  EXPECT_EQ(task->RemainingTime, 10.0f);
  EXPECT_EQ(task->BaseTime, 30.0f);
  EXPECT_EQ(trace, (std::vector<std::string>{"StartedNew", "ResetRemainingTime"}));
}

TEST_F(EmployeeTaskManagerImpTest, WithoutACurrentTaskTheLoopWorksOnNothing) {
  EXPECT_EQ(timer->GetCurrent(), nullptr);
  timer->Resume();
  // Time for five ticks passes, yet Ticked is not raised without a task. WorkFaster and
  // ResetRemainingTime stay silent too, while Resume and Pause still announce themselves with a
  // null task.
  Frames(10);
  timer->WorkFaster();
  timer->ResetRemainingTime(10.0f);
  timer->Pause();
  EXPECT_EQ(trace, (std::vector<std::string>{"Resumed(none)", "Paused(none)"}));
}
