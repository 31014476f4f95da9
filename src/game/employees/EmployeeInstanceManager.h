#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Container;
}
namespace MiniModule::EmployeeTaskManager {
class EmployeeTaskManagerController;
}
namespace MiniModule::TaskTimeCalculator {
class TaskTimeCalculatorController;
}
namespace MiniModule::StaffManager {
class StaffListController;
}
namespace MiniModule::MoraleTimerSectionCalculator {
class MoraleTimerSectionCalculatorController;
}
namespace EmployeeDataGiver::controller {
class EmployeeDataController;
}
class EmployeeInstance;
class GamePlayUIController;
class IProfileStorage;
class SoundManagerController;
class TutorialManagerController;

// The roster of every desk slot. At start-up it binds the stored employee
// records to the slots (creating them on a fresh profile), sets the slots up
// and fills the staff list; later it saves all records together and carries
// out pay-all and tap-to-work on every slot.
class EmployeeInstanceManager : public engine::Component {
 public:
  void Inject(engine::Container& container);

  // The highest level over all slots, hired or not.
  std::int32_t GetHighestEmployeeLevel();
  // Writes every slot's record into the profile, in slot order, and saves.
  void SaveEmployees();
  // Restores every slot's morale and saves; the caller has charged the coins.
  void FullPayEverybody();
  // Takes one second off every running task, except an Angry employee's.
  void DecreaseAllTime();

  // Scene data: every desk slot, in the fixed order of the stored records.
  std::vector<EmployeeInstance*> Employees;

 protected:
  void Start() override;

 private:
  void BindStoredRecords();

  MiniModule::EmployeeTaskManager::EmployeeTaskManagerController* _employeeTaskManager = nullptr;
  MiniModule::TaskTimeCalculator::TaskTimeCalculatorController* _taskTimeCalculator = nullptr;
  MiniModule::StaffManager::StaffListController* _staffListImp = nullptr;
  IProfileStorage* _profileStorage = nullptr;
  GamePlayUIController* _gamePlayUI = nullptr;
  EmployeeDataGiver::controller::EmployeeDataController* _employeeDataController = nullptr;
  MiniModule::MoraleTimerSectionCalculator::MoraleTimerSectionCalculatorController*
      _moraleTimerSectionCalculatorController = nullptr;
  TutorialManagerController* _tutorialManagerController = nullptr;
  SoundManagerController* _soundManagerController = nullptr;
};
