#include "game/tasks/TaskManagerUI.h"

#include <cstddef>
#include <utility>

#include "engine/Container.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "game/MiniModule/StaffManager/StaffListController.h"
#include "game/MiniModule/TaskGenerationManager/TaskGenerationManagerController.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstanceManager.h"
#include "game/services/TutorialManagerController.h"
#include "game/storage/IProfileStorage.h"
#include "game/tasks/TaskDataUI.h"

using MiniModule::TaskGenerationManager::TaskGenerationManagerController;

void TaskManagerUI::Inject(engine::Container& container) {
  _taskGenerationManagerImp = &container.Resolve<TaskGenerationManagerController>();
  _staffListImp = &container.Resolve<MiniModule::StaffManager::StaffListController>();
  _profileStorage = &container.Resolve<IProfileStorage>();
  _tutorialManagerImp = &container.Resolve<TutorialManagerController>();
  _random = &container.Resolve<engine::Random>();
}

// The board is shown once and lives as long as the scene, so the
// subscription is never taken back.
void TaskManagerUI::OnEnable() {
  _taskGenerationManagerImp->OnTaskAssigned().Subscribe([this] { SpawnNewTask(); });
}

void TaskManagerUI::Start() {
  MaxEmployeeLevel = _taskGenerationManagerImp->GetMaxTaskLevel(_employeeInstanceManager->GetHighestEmployeeLevel());
  for (std::int32_t i = 0; i < _taskCount; ++i) _taskGenerationManagerImp->SpawnNewTask(MaxEmployeeLevel);
  CreateTasks();
}

void TaskManagerUI::CreateTasks() {
  if (_profileStorage->GetProfile().IsTutorialDone()) {
    // The cards come in one after another, in list order. Each one lists its
    // task again when it appears.
    const std::vector<std::shared_ptr<Task>> tasks = _taskGenerationManagerImp->GetSpawnedTasks();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
      tasks[i]->CalculateIncome(*_random);
      StartRoutine(InstantiateTask(static_cast<float>(i) * 0.1f + 0.1f, tasks[i]));
    }
    return;
  }

  // The tutorial's script; the tasks spawned at start-up get no cards.
  if (_tutorialManagerImp->_hireIsDone() || counter != 0) {
    const std::shared_ptr<Task> task = TutorialTask(10.0f, TaskColor::Green, 20.0f);
    _taskGenerationManagerImp->SpawnTutorialTask(task);
    FirstTaskPosition = CreateCard(task).Object().Position();
  } else {
    ShowFirstTutorialTask();
  }
}

void TaskManagerUI::SpawnNewTask() {
  if (_profileStorage->GetProfile().IsTutorialDone()) {
    // Asked afresh: a hire or an upgrade raises the level from the next card on.
    MaxEmployeeLevel = _taskGenerationManagerImp->GetMaxTaskLevel(_employeeInstanceManager->GetHighestEmployeeLevel());
    _taskGenerationManagerImp->SpawnNewTask(MaxEmployeeLevel);
    const std::shared_ptr<Task> task = _taskGenerationManagerImp->GetSpawnedTasks().back();
    task->CalculateIncome(*_random);
    CreateCard(task);
    return;
  }

  const bool hired = _tutorialManagerImp->_hireIsDone();
  if (!hired && counter == 0) {
    ShowFirstTutorialTask();
  } else if (!hired && counter == 1) {
    // The first task has been handed over: a batch to practise with.
    counter = 2;
    for (int i = 0; i < 5; ++i)
      StartRoutine(InstantiateTask(static_cast<float>(i) * 0.1f + 0.1f, TutorialTask(10.0f, TaskColor::Green, 20.0f)));
  } else {
    // After the hire, or once the practice batch is out.
    ShowBlueTutorialTask();
  }
}

void TaskManagerUI::ShowFirstTutorialTask() {
  counter = 1;
  const std::shared_ptr<Task> task = TutorialTask(5.0f, TaskColor::Green, 100.0f);
  _taskGenerationManagerImp->SpawnTutorialTask(task);
  FirstTaskPosition = CreateCard(task).Object().Position();
}

void TaskManagerUI::ShowBlueTutorialTask() {
  const std::shared_ptr<Task> task = TutorialTask(20.0f, TaskColor::Blue, 50.0f);
  _taskGenerationManagerImp->SpawnTutorialTask(task);
  CreateCard(task);
}

std::shared_ptr<Task> TaskManagerUI::TutorialTask(float baseTime, TaskColor color, float income) {
  auto task = std::make_shared<Task>(0, baseTime, color, income, income);
  // Drawn like every income, from a range of one value.
  task->CalculateIncome(*_random);
  return task;
}

engine::Routine TaskManagerUI::InstantiateTask(float time, std::shared_ptr<Task> taskInfo) {
  co_await engine::WaitSeconds{time};
  _taskGenerationManagerImp->SpawnTutorialTask(taskInfo);
  CreateCard(std::move(taskInfo));
}

TaskDataUI& TaskManagerUI::CreateCard(std::shared_ptr<Task> task) {
  engine::SceneObject& card = GetScene().Instantiate(_taskPrefab, *_taskParent);
  TaskDataUI& view = *card.GetComponent<TaskDataUI>();
  view.Initialize(*_profileStorage, std::move(task), *_taskGenerationManagerImp);
  return view;
}
