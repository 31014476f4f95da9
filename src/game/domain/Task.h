#pragma once
#include <cstdint>

#include "game/domain/TaskColor.h"

namespace engine {
class Random;
}

// One work task: a card on the board, then the task an employee works on.
class Task {
 public:
  // The only constructor: there is no parameterless one.
  Task(std::int32_t level, float baseTime, TaskColor color, float minIncome, float maxIncome)
      : Level(level), BaseTime(baseTime), Color(color), MinIncome(minIncome), MaxIncome(maxIncome) {}

  // Income = a uniform draw from MinIncome to MaxIncome, both ends included.
  void CalculateIncome(engine::Random& random);
  void ResetTimesTo(float time) {
    BaseTime = time;
    RemainingTime = time;
  }
  // May go below zero; the work timer treats 0 or less as finished.
  void ReduceRemainingTimeBy(float time) { RemainingTime -= time; }

  std::int32_t Level;
  float BaseTime;
  TaskColor Color;
  float MinIncome;
  float MaxIncome;
  float RemainingTime = 0.0f;
  float Income = 0.0f;
};
