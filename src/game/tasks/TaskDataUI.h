#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "game/domain/Task.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Text;
}
namespace MiniModule::TaskGenerationManager {
class TaskGenerationManagerController;
}
class IProfileStorage;

// One card of the task board: the task it stands for, drawn once in the
// task's colour with its income. The card's drag handler hands the task over.
class TaskDataUI : public engine::Component {
 public:
  static constexpr std::size_t ColorCount = 7;

  // The look of a card in one colour.
  struct TaskInfo {
    engine::ui::Text* incomeText = nullptr;
    engine::SceneObject* background = nullptr;
    engine::SceneObject* textType = nullptr;
  };

  // Called right after the card is created from its template.
  void Initialize(IProfileStorage& profileStorage, std::shared_ptr<Task> thisTaskInfo,
                  MiniModule::TaskGenerationManager::TaskGenerationManagerController& thisTaskGenerationManagerImp);

  // Scene data: one entry per TaskColor, indexed by it; the template hides
  // every background and type label.
  std::array<TaskInfo, ColorCount> _taskInfo{};

  // The very task the generation listed, not a copy.
  std::shared_ptr<Task> taskInfo;
  MiniModule::TaskGenerationManager::TaskGenerationManagerController* taskGenerationManagerImp = nullptr;
  IProfileStorage* _profileStorage = nullptr;

 private:
  void UpdateTask();

  // Taken once: the card does not follow later changes of the task.
  TaskColor _color = TaskColor::Green;
  float _baseTime = 0.0f;
  std::int32_t _level = 0;
  float _remainingTime = 0.0f;
  float _income = 0.0f;
};
