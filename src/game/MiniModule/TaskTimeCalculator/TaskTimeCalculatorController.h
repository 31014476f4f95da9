#pragma once
#include <cstdint>

namespace MiniModule::TaskTimeCalculator {

// How long an employee works on a task.
class TaskTimeCalculatorController {
 public:
  virtual ~TaskTimeCalculatorController() = default;
  // Seconds of work for an employee of `employeeLevel` on a task of
  // `taskLevel` at morale `moraleLevel`. Throws ArgumentOutOfRangeException
  // when `moraleLevel` is above the data set's MaxTimeIncreaseMorale.
  virtual float GetCalculated(std::int32_t employeeLevel, std::int32_t taskLevel, std::int32_t moraleLevel) = 0;
};

}  // namespace MiniModule::TaskTimeCalculator
