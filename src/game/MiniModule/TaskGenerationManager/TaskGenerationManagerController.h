#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "game/domain/Task.h"

namespace MiniModule::TaskGenerationManager {

// The tasks on offer: generated copies of the base tasks, the tutorial's
// hand-made tasks, and their removal when one is assigned.
class TaskGenerationManagerController {
 public:
  virtual ~TaskGenerationManagerController() = default;
  // Raised with each newly generated task.
  virtual engine::Event<std::shared_ptr<Task>>& OnNewTaskSpawned() = 0;
  // Raised after a task has been taken off the list.
  virtual engine::Event<>& OnTaskAssigned() = 0;
  // The live list, oldest first.
  virtual std::vector<std::shared_ptr<Task>>& GetSpawnedTasks() = 0;
  virtual void UseTask(const std::shared_ptr<Task>& task) = 0;
  virtual void SpawnNewTask(std::int32_t maxTaskLevel) = 0;
  virtual std::int32_t GetMaxTaskLevel(std::int32_t highestLevel) = 0;
  virtual void SpawnTutorialTask(std::shared_ptr<Task> task) = 0;
};

}  // namespace MiniModule::TaskGenerationManager
