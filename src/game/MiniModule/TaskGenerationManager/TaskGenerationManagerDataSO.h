#pragma once
#include <utility>
#include <vector>

#include "game/domain/Task.h"

namespace MiniModule::TaskGenerationManager {

// The base task of every task level; generated tasks are copies of these.
class TaskGenerationManagerDataSO {
 public:
  TaskGenerationManagerDataSO() = default;
  explicit TaskGenerationManagerDataSO(std::vector<Task> allTasksBaseData)
      : _allTasksBaseData(std::move(allTasksBaseData)) {}

  const std::vector<Task>& AllTasksBaseData() const { return _allTasksBaseData; }

 private:
  // Red is the one task with an income range, and the shortest.
  std::vector<Task> _allTasksBaseData{
      Task(0, 24.0f, TaskColor::Green, 20.0f, 20.0f),      Task(1, 34.0f, TaskColor::Blue, 50.0f, 50.0f),
      Task(2, 43.0f, TaskColor::Yellow, 80.0f, 80.0f),     Task(3, 53.0f, TaskColor::Purple, 120.0f, 120.0f),
      Task(4, 63.0f, TaskColor::Orange, 200.0f, 200.0f),   Task(5, 16.0f, TaskColor::Red, 50.0f, 200.0f),
      Task(6, 600.0f, TaskColor::Black, 1000.0f, 1000.0f),
  };
};

}  // namespace MiniModule::TaskGenerationManager
