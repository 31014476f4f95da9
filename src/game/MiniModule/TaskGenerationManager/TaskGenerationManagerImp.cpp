#include "game/MiniModule/TaskGenerationManager/TaskGenerationManagerImp.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/MiniModule/StaffManager/StaffListController.h"

namespace MiniModule::TaskGenerationManager {

void TaskGenerationManagerImp::Inject(engine::Container& container) {
  _dataSO = &container.Resolve<TaskGenerationManagerDataSO>();
  _staffListImp = &container.Resolve<StaffManager::StaffListController>();
  _random = &container.Resolve<engine::Random>();
  _log = &container.Resolve<engine::Log>();
}

void TaskGenerationManagerImp::UseTask(const std::shared_ptr<Task>& task) {
  // Shared pointers compare by address, so two copies of the same base task stay distinct entries.
  const auto it = std::find(_spawnedTasks.begin(), _spawnedTasks.end(), task);
  if (it != _spawnedTasks.end()) _spawnedTasks.erase(it);
  _onTaskAssigned.Raise();
}

void TaskGenerationManagerImp::SpawnNewTask(std::int32_t maxTaskLevel) {
  // Every level from 0 to the maximum is equally likely.
  const int i = _random->Range(0, maxTaskLevel + 1);
  const Task& base = _dataSO->AllTasksBaseData()[static_cast<std::size_t>(i)];
  // A copy: the base tasks are never handed out.
  auto task = std::make_shared<Task>(base.Level, base.BaseTime, base.Color, base.MinIncome, base.MaxIncome);
  _log->Info("-: " + TaskColorName(task->Color) + "-: " + std::to_string(i));
  _log->Info("spawn count is:" + std::to_string(_spawnedTasks.size()));
  // Listed before the event is raised, so listeners already find the task in GetSpawnedTasks. The
  // count logged above leaves it out: the first task logs 0.
  _spawnedTasks.push_back(task);
  _onNewTaskSpawned.Raise(task);
}

std::int32_t TaskGenerationManagerImp::GetMaxTaskLevel(std::int32_t highestLevel) {
  // Red and Black tasks appear only once somebody reaches the top level.
  switch (highestLevel) {
    case 0:
    case 1:
    case 2:
    case 3: return 1;
    case 4:
    case 5:
    case 6: return 3;
    case 7: return 4;
    case 8: return 6;
    default: return 0;
  }
}

void TaskGenerationManagerImp::SpawnTutorialTask(std::shared_ptr<Task> task) {
  _spawnedTasks.push_back(std::move(task));
}

}  // namespace MiniModule::TaskGenerationManager
