#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "game/MiniModule/TaskTimeCalculator/TaskTimesByTaskLevel.h"

namespace MiniModule::TaskTimeCalculator {

// Balance of the task-time rule. The default constructor carries the game's
// balance; the other one takes authored values in their place.
class TaskTimeCalculatorDataSO {
 public:
  TaskTimeCalculatorDataSO() = default;
  TaskTimeCalculatorDataSO(std::vector<TaskTimesByTaskLevel> taskTimesByEmployeeLevel,
                           std::vector<std::int32_t> timeIncreasePercentage, std::int32_t maxTimeIncreaseMorale)
      : _taskTimesByEmployeeLevel(std::move(taskTimesByEmployeeLevel)),
        _timeIncrease_percentage(std::move(timeIncreasePercentage)),
        _maxTimeIncreaseMorale(maxTimeIncreaseMorale) {}

  // Rows by employee level, columns by task level.
  const std::vector<TaskTimesByTaskLevel>& TaskTimesByEmployeeLevel() const { return _taskTimesByEmployeeLevel; }
  // Extra work time in percent, by morale level.
  const std::vector<std::int32_t>& TimeIncrease_percentage() const { return _timeIncrease_percentage; }
  std::int32_t MaxTimeIncreaseMorale() const { return _maxTimeIncreaseMorale; }

 private:
  // The -1 entries (a Black task below employee level 4) are never looked up:
  // such a task is never handed to such an employee.
  std::vector<TaskTimesByTaskLevel> _taskTimesByEmployeeLevel{
      {{24, 34, 43, 53, 63, 16, -1}}, {{21, 30, 38, 47, 56, 14, -1}}, {{18, 26, 33, 41, 49, 12, -1}},
      {{15, 22, 28, 35, 42, 10, -1}}, {{12, 18, 23, 29, 35, 8, 600}}, {{9, 14, 18, 23, 28, 6, 280}},
      {{6, 10, 13, 17, 21, 4, 130}},  {{3, 6, 8, 11, 14, 2, 60}},     {{1, 2, 3, 5, 7, 0, 28}},
  };
  std::vector<std::int32_t> _timeIncrease_percentage{0, 5, 15, 40};
  std::int32_t _maxTimeIncreaseMorale = 3;
};

}  // namespace MiniModule::TaskTimeCalculator
