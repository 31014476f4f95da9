#pragma once
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "game/domain/Task.h"

namespace engine {
class Container;
class Random;
}  // namespace engine
namespace MiniModule::StaffManager {
class StaffListController;
}
namespace MiniModule::TaskGenerationManager {
class TaskGenerationManagerController;
}
class EmployeeInstanceManager;
class IProfileStorage;
class TaskDataUI;
class TutorialManagerController;

// The task board: the strip of cards the player drags work from. It shows
// the generated tasks a tenth of a second apart at start-up and adds one new
// card at once for every task handed to an employee, so the board keeps its
// number of cards. During the tutorial it shows the tutorial's scripted tasks.
class TaskManagerUI : public engine::Component {
 public:
  void Inject(engine::Container& container);

  // Scene data.
  std::int32_t _taskCount = 0;                 // tasks spawned at start-up
  engine::ObjectTemplate _taskPrefab;          // a card: TaskDataUI and DragTaskEvent on its root
  engine::SceneObject* _taskParent = nullptr;  // the strip; its layout places the cards
  EmployeeInstanceManager* _employeeInstanceManager = nullptr;

  // The highest task level last asked for.
  std::int32_t MaxEmployeeLevel = 6;
  // Screen position of the tutorial's first card when it was created.
  glm::vec3 FirstTaskPosition{0.0f};

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void CreateTasks();
  void SpawnNewTask();
  engine::Routine InstantiateTask(float time, std::shared_ptr<Task> taskInfo);
  TaskDataUI& CreateCard(std::shared_ptr<Task> task);
  // A level-0 task of the tutorial's script, paying exactly `income`.
  std::shared_ptr<Task> TutorialTask(float baseTime, TaskColor color, float income);
  void ShowFirstTutorialTask();
  void ShowBlueTutorialTask();

  MiniModule::TaskGenerationManager::TaskGenerationManagerController* _taskGenerationManagerImp = nullptr;
  // Part of the board's wiring; the highest level comes from the roster.
  MiniModule::StaffManager::StaffListController* _staffListImp = nullptr;
  IProfileStorage* _profileStorage = nullptr;
  TutorialManagerController* _tutorialManagerImp = nullptr;
  engine::Random* _random = nullptr;  // draws the card incomes
  // Step of the tutorial's task script: 0, 1 or 2. Not stored.
  std::int32_t counter = 0;
};
