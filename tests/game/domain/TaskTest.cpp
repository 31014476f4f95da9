/*
 * Checks a task's income draw and its countdown.
 */
#include "game/domain/Task.h"

#include <gtest/gtest.h>

#include "engine/Random.h"

TEST(Task, IncomeBetweenEqualBoundsIsExactlyThatValue) {
  engine::Random random(7);
  Task task(1, 12.5f, TaskColor::Blue, 20.0f, 20.0f);
  task.CalculateIncome(random);
  EXPECT_EQ(task.Income, 20.0f);
}

TEST(Task, RemainingTimeMayGoBelowZero) {
  Task task(0, 3.0f, TaskColor::Green, 1.0f, 2.0f);
  // Sets the base time as well as the remaining time; 0.5 - 1 then leaves -0.5, with no stop at
  // zero.
  task.ResetTimesTo(0.5f);
  task.ReduceRemainingTimeBy(1.0f);
  EXPECT_EQ(task.RemainingTime, -0.5f);
  EXPECT_EQ(task.BaseTime, 0.5f);
}
