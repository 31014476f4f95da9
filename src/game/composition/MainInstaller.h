#pragma once
#include "engine/Component.h"
#include "game/composition/PlatformServices.h"

namespace engine {
class Container;
}

namespace MiniModule::EmployeeTaskManager {
class EmployeeTaskManagerDataSO;
class EmployeeTaskManagerImp;
}  // namespace MiniModule::EmployeeTaskManager
namespace MiniModule::MoraleTimerSectionCalculator {
class MoraleTimerSectionCalculatorDataSO;
}
namespace MiniModule::OfficeDataGiver {
class OfficeDataSO;
}
namespace MiniModule::TaskGenerationManager {
class TaskGenerationManagerDataSO;
}
namespace MiniModule::TaskTimeCalculator {
class TaskTimeCalculatorDataSO;
}
namespace EmployeeDataGiver::config {
class EmployeeDataSOHolder;
}
struct BalanceData;
class CameraManager;
class DeskInstance;
class EmployeeInstanceManager;
class GamePlayUI;
class HapticFeedback;
class MotionSetting;
class Announcements;
class NextGoal;
class OfficeInstanceManager;
class OfflineIncome;
class SaveTransferUI;
class DamageNoticeUI;
class SilentSoundStandIn;
class SilentTutorialStandIn;
class SoundManager;
class StuckOfficeRescue;
class TaskManagerUI;
class TutorialManager;

// The game scene's composition root: registers the platform services, the
// profile storage, the rule services, the data sets and the scene's manager
// components, each as one shared instance, before any other component runs.
// A scene without the tutorial or the sound may hand over their silent
// stand-ins instead. A harness that builds only part of the scene leaves the
// scene components it does not have unset (and registers its own).
class MainInstaller : public engine::Component {
 public:
  void Configure(engine::Container& container);
  // Points the data-set fields at one balance and hands the holder its
  // employee data set: every scene (and every test scene) wires them alike.
  void UseBalance(BalanceData& balance, EmployeeDataGiver::config::EmployeeDataSOHolder& holder);

  // Scene data, set when the scene is built.
  PlatformServices Platform;
  MiniModule::EmployeeTaskManager::EmployeeTaskManagerImp* _employeeTaskManagerImp = nullptr;
  EmployeeInstanceManager* _employeeInstanceManager = nullptr;
  MiniModule::TaskGenerationManager::TaskGenerationManagerDataSO* _taskGenerationManagerDataSO = nullptr;
  MiniModule::EmployeeTaskManager::EmployeeTaskManagerDataSO* _employeeTaskManagerDataSO = nullptr;
  MiniModule::TaskTimeCalculator::TaskTimeCalculatorDataSO* _taskTimeCalculatorDataSO = nullptr;
  MiniModule::MoraleTimerSectionCalculator::MoraleTimerSectionCalculatorDataSO* _moraleTimerSectionCalculatorDataSO =
      nullptr;
  MiniModule::OfficeDataGiver::OfficeDataSO* _officeDataSO = nullptr;
  EmployeeDataGiver::config::EmployeeDataSOHolder* _employeeDataSOHolder = nullptr;
  TaskManagerUI* _taskManagerUI = nullptr;
  GamePlayUI* _gamePlayUI = nullptr;
  OfficeInstanceManager* _officeInstanceManager = nullptr;
  DeskInstance* _deskInstance = nullptr;
  TutorialManager* _tutorialManager = nullptr;
  SoundManager* _soundManager = nullptr;
  CameraManager* _cameraManager = nullptr;
  // Used only where the real tutorial and sound are not set.
  SilentTutorialStandIn* _tutorialStandIn = nullptr;
  SilentSoundStandIn* _soundStandIn = nullptr;
  OfflineIncome* _offlineIncome = nullptr;
  HapticFeedback* _hapticFeedback = nullptr;
  MotionSetting* _motionSetting = nullptr;
  Announcements* _announcements = nullptr;
  SaveTransferUI* _saveTransferUI = nullptr;
  DamageNoticeUI* _damageNoticeUI = nullptr;
  StuckOfficeRescue* _stuckOfficeRescue = nullptr;
  NextGoal* _nextGoal = nullptr;
};
