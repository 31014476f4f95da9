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
class CameraManager;
class SoundManager;

// The game scene's composition root: registers the platform services, the
// profile storage, the rule services, the data sets and the scene's manager
// components, each as one shared instance, before any other component runs.
class MainInstaller : public engine::Component {
 public:
  void Configure(engine::Container& container);

  // Scene data, set when the scene is built.
  PlatformServices Platform;
  MiniModule::EmployeeTaskManager::EmployeeTaskManagerImp* _employeeTaskManagerImp = nullptr;
  MiniModule::TaskGenerationManager::TaskGenerationManagerDataSO* _taskGenerationManagerDataSO = nullptr;
  MiniModule::EmployeeTaskManager::EmployeeTaskManagerDataSO* _employeeTaskManagerDataSO = nullptr;
  MiniModule::TaskTimeCalculator::TaskTimeCalculatorDataSO* _taskTimeCalculatorDataSO = nullptr;
  MiniModule::MoraleTimerSectionCalculator::MoraleTimerSectionCalculatorDataSO* _moraleTimerSectionCalculatorDataSO =
      nullptr;
  MiniModule::OfficeDataGiver::OfficeDataSO* _officeDataSO = nullptr;
  EmployeeDataGiver::config::EmployeeDataSOHolder* _employeeDataSOHolder = nullptr;
  // Set by the game scene; a harness that builds only part of it leaves them out.
  SoundManager* _soundManager = nullptr;
  CameraManager* _cameraManager = nullptr;
};
