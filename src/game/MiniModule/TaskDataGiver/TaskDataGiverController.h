#pragma once
#include <cstdint>

namespace MiniModule::TaskDataGiver {

// The income of a task level.
class TaskDataGiverController {
 public:
  virtual ~TaskDataGiverController() = default;
  virtual std::int32_t GetIncome(std::int32_t taskLevel) = 0;
};

}  // namespace MiniModule::TaskDataGiver
