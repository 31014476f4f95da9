#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/MiniModule/TaskGenerationManager/TaskGenerationManagerController.h"
#include "game/MiniModule/TaskGenerationManager/TaskGenerationManagerDataSO.h"

namespace engine {
class Container;
class Log;
class Random;
}  // namespace engine

namespace MiniModule::StaffManager {
class StaffListController;
}

namespace MiniModule::TaskGenerationManager {

class TaskGenerationManagerImp : public TaskGenerationManagerController {
 public:
  void Inject(engine::Container& container);

  engine::Event<std::shared_ptr<Task>>& OnNewTaskSpawned() override { return _onNewTaskSpawned; }
  engine::Event<>& OnTaskAssigned() override { return _onTaskAssigned; }
  std::vector<std::shared_ptr<Task>>& GetSpawnedTasks() override { return _spawnedTasks; }
  // Removes the first entry that is this very task, if any; raises OnTaskAssigned either way.
  void UseTask(const std::shared_ptr<Task>& task) override;
  // Appends a copy of a random base task from level 0 up to `maxTaskLevel`.
  void SpawnNewTask(std::int32_t maxTaskLevel) override;
  std::int32_t GetMaxTaskLevel(std::int32_t highestLevel) override;
  // Appends the caller's task; no log line, no event.
  void SpawnTutorialTask(std::shared_ptr<Task> task) override;

 private:
  const TaskGenerationManagerDataSO* _dataSO = nullptr;
  // Part of this service's wiring; generation takes its maximum level from the caller.
  StaffManager::StaffListController* _staffListImp = nullptr;
  engine::Random* _random = nullptr;
  engine::Log* _log = nullptr;
  engine::Event<std::shared_ptr<Task>> _onNewTaskSpawned;
  engine::Event<> _onTaskAssigned;
  std::vector<std::shared_ptr<Task>> _spawnedTasks;
};

}  // namespace MiniModule::TaskGenerationManager
