#pragma once
#include <cstdint>
#include <vector>

namespace MiniModule::TaskTimeCalculator {

// One employee level's row of the task time table: the work time of each
// task level, in whole seconds.
struct TaskTimesByTaskLevel {
  std::vector<std::int32_t> TaskLevel;
};

}  // namespace MiniModule::TaskTimeCalculator
