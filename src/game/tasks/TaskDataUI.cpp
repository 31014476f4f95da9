/*
 * Copies a task's values into the card, then shows the parts for its colour. Nothing here hides
 * another colour's parts, so a card is meant to be initialized once.
 */
#include "game/tasks/TaskDataUI.h"

#include <utility>

#include "engine/NumberFormat.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

void TaskDataUI::Initialize(
    IProfileStorage& profileStorage, std::shared_ptr<Task> thisTaskInfo,
    MiniModule::TaskGenerationManager::TaskGenerationManagerController& thisTaskGenerationManagerImp) {
  _color = thisTaskInfo->Color;
  _baseTime = thisTaskInfo->BaseTime;
  _level = thisTaskInfo->Level;
  _remainingTime = thisTaskInfo->RemainingTime;
  _income = thisTaskInfo->Income;
  // Moved only after the reads above, because the move leaves the parameter null.
  taskInfo = std::move(thisTaskInfo);
  taskGenerationManagerImp = &thisTaskGenerationManagerImp;
  _profileStorage = &profileStorage;
  UpdateTask();
}

void TaskDataUI::UpdateTask() {
  // The colour's number must be below ColorCount; the index is unchecked.
  const TaskInfo& entry = _taskInfo[static_cast<std::size_t>(_color)];
  entry.background->SetActive(true);
  entry.textType->SetActive(true);
  // Coins are whole: the card shows what the task will pay.
  entry.incomeText->SetText(engine::FormatInt(static_cast<std::int64_t>(_income)));
}
