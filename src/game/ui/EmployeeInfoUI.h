#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Sprite.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace MiniModule::EmployeeTaskManager {
class EmployeeTaskManagerController;
}
namespace EmployeeDataGiver::controller {
class EmployeeDataController;
}
class Employee;
class EmployeeInstance;
class EmployeeInstanceManager;
class GamePlayUIController;
class IProfileStorage;
class SoundManagerController;
class TutorialManagerController;

// The information panel of one hired employee, reused for every employee:
// the way to the next level and its price, the pay, the tasks done, the
// morale and, for an employee who was working as it opened, the task's
// progress. Its buttons upgrade the employee, pay them (restoring morale)
// or close the panel. The HUD shows it and then calls Init.
class EmployeeInfoUI : public engine::Component {
 public:
  // One per morale state, Motivated to Resignation: play never goes past
  // Angry, but a stored record may hold Resignation.
  static constexpr std::size_t MoraleSpriteCount = 6;
  // The last level with a next one: level 8, shown as 9, is the top.
  static constexpr std::int32_t LastUpgradableLevel = 7;

  void Init(TutorialManagerController& tutorialManagerController, SoundManagerController& soundManagerController,
            EmployeeInstanceManager& employeeInstanceManager, EmployeeInstance& employeeInstance, bool isTaskDoing,
            std::shared_ptr<Employee> employee,
            MiniModule::EmployeeTaskManager::EmployeeTaskManagerController& employeeTaskManager,
            EmployeeDataGiver::controller::EmployeeDataController& employeeData, IProfileStorage& profileStorage,
            GamePlayUIController& gamePlayUIController);
  // The upgrade button: one level up, which also restores the morale.
  void UpdateLevel();
  // The record the panel shows; null before the first Init.
  const Employee* ShownEmployee() const { return _employee.get(); }
  // The slot of that record; null before the first Init.
  EmployeeInstance* ShownSlot() const { return _employeeInstance; }

  // The coins the next level and the pay need beyond the balance; 0 when
  // the balance covers them, and for the level past the top one.
  std::int64_t UpgradeMissing() const;
  std::int64_t PayMissing() const;

  // For the presentation: a press that found too few coins, and how many
  // more it needs.
  engine::Event<std::int64_t> OnUpgradeRefused;
  engine::Event<std::int64_t> OnPayRefused;

  // Scene data.
  engine::ui::Button* _closeBtn = nullptr;
  engine::SceneObject* _sliderObj = nullptr;  // the task progress bar
  engine::ui::Image* _slider = nullptr;       // its fill
  engine::ui::Text* _toLvlTxt = nullptr;
  engine::ui::Text* _nextLvlCost = nullptr;
  engine::ui::Text* _payCost = nullptr;
  engine::ui::Button* _updateButton = nullptr;
  engine::ui::Button* _payButton = nullptr;
  engine::ui::Text* _totalTaskDoneText = nullptr;
  std::array<engine::ui::Sprite, MoraleSpriteCount> _moraleSprites{};
  engine::ui::Image* _morale = nullptr;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Pay();
  void RefreshInfo();
  void Close();
  // The face of the record's morale, redrawn when the state changes.
  void ShowMorale();

  std::shared_ptr<Employee> _employee;
  // Handed over with the rest; the panel reads the task from the record.
  MiniModule::EmployeeTaskManager::EmployeeTaskManagerController* _employeeTaskManager = nullptr;
  EmployeeDataGiver::controller::EmployeeDataController* _employeeData = nullptr;
  IProfileStorage* _profileStorage = nullptr;
  GamePlayUIController* _gamePlayUIController = nullptr;
  SoundManagerController* _soundManagerController = nullptr;
  TutorialManagerController* _tutorialManagerController = nullptr;
  EmployeeInstanceManager* _employeeInstanceManager = nullptr;
  bool _isTaskDoing = false;
  EmployeeInstance* _employeeInstance = nullptr;
  std::size_t _shownMorale = MoraleSpriteCount;  // none yet
};
