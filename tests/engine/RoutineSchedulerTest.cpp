#include "engine/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace {

// The loop has no exit, so a ticker ends only by being stopped. The name is taken by value so that
// the coroutine keeps its own copy across waits; the trace is a reference and must still exist at
// each resume.
engine::Routine Ticker(std::vector<std::string>& trace, std::string name, float period) {
  for (int i = 0;; ++i) {
    trace.push_back(name + std::to_string(i));
    co_await engine::WaitSeconds{period};
  }
}

struct Clock {
  engine::RoutineScheduler scheduler;
  void AdvanceSeconds(double seconds) {
    scheduler.AdvanceTo(scheduler.NowMicros() + std::llround(seconds * 1e6));
    scheduler.RunDue();
  }
};

}  // namespace

TEST(RoutineScheduler, RunsAtOnceToTheFirstWaitThenOnceAPeriod) {
  Clock clock;
  std::vector<std::string> trace;
  clock.scheduler.Start(Ticker(trace, "t", 0.2f), nullptr);
  EXPECT_EQ(trace, std::vector<std::string>{"t0"});
  clock.AdvanceSeconds(0.1);
  EXPECT_EQ(trace.size(), 1u);
  clock.AdvanceSeconds(0.1);
  EXPECT_EQ(trace.back(), "t1");
  for (int i = 0; i < 5; ++i) clock.AdvanceSeconds(0.2);
  // "t1" came at 0.2 s; five more periods end at 1.2 s with "t6".
  EXPECT_EQ(trace.back(), "t6");  // exact on the virtual clock: no drift
}

TEST(RoutineScheduler, StopOneOrAllOfAnOwner) {
  Clock clock;
  std::vector<std::string> trace;
  int ownerA = 0, ownerB = 0;
  const auto a1 = clock.scheduler.Start(Ticker(trace, "a", 1.0f), &ownerA);
  clock.scheduler.Start(Ticker(trace, "x", 1.0f), &ownerA);
  const auto b = clock.scheduler.Start(Ticker(trace, "b", 1.0f), &ownerB);

  clock.scheduler.Stop(a1);
  EXPECT_FALSE(clock.scheduler.IsRunning(a1));
  clock.scheduler.StopAll(&ownerA);
  // Drops "a0", "x0" and "b0", written when the routines started, so only resumed routines show
  // below.
  trace.clear();
  clock.AdvanceSeconds(1.0);
  EXPECT_EQ(trace, std::vector<std::string>{"b1"});
  EXPECT_TRUE(clock.scheduler.IsRunning(b));
  EXPECT_EQ(clock.scheduler.RunningCount(), 1u);
}

namespace {

// The handle is taken by reference because Start returns it only after the first step has run. By
// the second step the caller has assigned it.
engine::Routine StopsItself(engine::RoutineScheduler& scheduler, engine::RoutineHandle& self, int& steps) {
  for (;;) {
    ++steps;
    if (steps == 2) scheduler.Stop(self);  // finishes this step, never resumes
    co_await engine::WaitSeconds{1.0f};
  }
}

}  // namespace

TEST(RoutineScheduler, ARoutineThatStopsItselfEndsAfterItsCurrentStep) {
  Clock clock;
  engine::RoutineHandle self;
  int steps = 0;
  self = clock.scheduler.Start(StopsItself(clock.scheduler, self, steps), nullptr);
  clock.AdvanceSeconds(1.0);
  clock.AdvanceSeconds(1.0);
  clock.AdvanceSeconds(1.0);
  // Step 1 runs inside Start and step 2 after the first second; the last two advances must add
  // nothing.
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(clock.scheduler.IsRunning(self));
}

TEST(RoutineScheduler, DelayedCallsRunOnceInDueOrderAndCanBeCancelled) {
  Clock clock;
  std::vector<std::string> trace;
  int owner = 0;
  clock.scheduler.Invoke(&owner, "late", 1.0f, [&] { trace.push_back("late"); });
  clock.scheduler.Invoke(&owner, "early", 0.5f, [&] { trace.push_back("early"); });
  clock.scheduler.Invoke(&owner, "cancelled", 0.5f, [&] { trace.push_back("cancelled"); });
  clock.scheduler.CancelInvoke(&owner, "cancelled");
  EXPECT_TRUE(clock.scheduler.IsInvoking(&owner, "late"));

  // One jump passes both due times, so the order must come from the delays, not from the order of
  // the Invoke calls. The second jump shows that neither call repeats.
  clock.AdvanceSeconds(2.0);
  clock.AdvanceSeconds(2.0);
  EXPECT_EQ(trace, (std::vector<std::string>{"early", "late"}));
  EXPECT_FALSE(clock.scheduler.IsInvoking(&owner, "late"));
}

namespace {

engine::Routine Throws() {
  // Waiting first moves the throw out of Start and into RunDue.
  co_await engine::NextFrame{};
  throw std::runtime_error("boom");
}

}  // namespace

TEST(RoutineScheduler, AnErrorInARoutineIsLoggedAndEndsOnlyThatRoutine) {
  engine::CapturedLog log;
  engine::RoutineScheduler scheduler(&log);
  const auto handle = scheduler.Start(Throws(), nullptr);
  scheduler.AdvanceTo(1);
  scheduler.RunDue();
  EXPECT_FALSE(scheduler.IsRunning(handle));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
  EXPECT_NE(log.Lines()[0].text.find("boom"), std::string::npos);
}

namespace {

// Each step says when it ran, in tenths of a second.
engine::Routine Stamped(std::vector<std::string>& trace, engine::RoutineScheduler& scheduler, std::string name,
                        float period) {
  for (;;) {
    trace.push_back(name + "@" + std::to_string(scheduler.NowMicros() / 100000));
    co_await engine::WaitSeconds{period};
  }
}

engine::Routine Nudger(std::vector<std::string>& trace, engine::RoutineScheduler& scheduler) {
  co_await engine::WaitSeconds{0.2f};
  // Started from a routine's step, due before everything else that waits.
  scheduler.Start(Stamped(trace, scheduler, "inner", 0.1f), nullptr);
  co_await engine::WaitSeconds{5.0f};
}

}  // namespace

// Frames before the earliest wait skip the walk over the routines; work
// that is due sooner, started or scheduled while they wait, still runs on time.
TEST(RoutineScheduler, WorkDueSoonerThanEverythingWaitingRunsOnTime) {
  Clock clock;
  engine::RoutineScheduler& scheduler = clock.scheduler;
  std::vector<std::string> trace;
  int owner = 0;
  scheduler.Start(Stamped(trace, scheduler, "slow", 1.0f), nullptr);
  clock.AdvanceSeconds(0.1);
  scheduler.Invoke(&owner, "call", 0.1f,
                   [&] { trace.push_back("call@" + std::to_string(scheduler.NowMicros() / 100000)); });
  clock.AdvanceSeconds(0.1);
  scheduler.Start(Stamped(trace, scheduler, "fast", 0.2f), nullptr);
  scheduler.Start(Nudger(trace, scheduler), nullptr);
  for (int frame = 0; frame < 4; ++frame) clock.AdvanceSeconds(0.1);
  // At 0.6 s both are due: the one started first goes first.
  EXPECT_EQ(trace, (std::vector<std::string>{"slow@0", "call@2", "fast@2", "fast@4", "inner@4", "inner@5", "fast@6",
                                             "inner@6"}));
}
