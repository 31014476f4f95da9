#pragma once
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/services/GamePlayUIController.h"

namespace engine {
class Container;
class GameAnalyticsClient;
class LocalClock;
class SceneObject;
}  // namespace engine
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace MiniModule::EmployeeTaskManager {
class EmployeeTaskManagerController;
}
namespace MiniModule::StaffManager {
class StaffListController;
}
namespace EmployeeDataGiver::controller {
class EmployeeDataController;
}
class EmployeeInfoUI;
class EmployeeInstanceManager;
class IProfileStorage;
class SoundManagerController;
class TutorialManagerController;

// The heads-up display: coins and finished tasks, pay-all with its cost,
// tap-to-work, the settings panel and the developer coin button. It opens
// the employee information panel, stamps the time into the profile and saves
// it every second, and saves once more when the application quits.
class GamePlayUI : public engine::Component, public GamePlayUIController {
 public:
  void Inject(engine::Container& container);

  void ShowEmployeeStatePanel(EmployeeInstance& employeeInstance, bool isDoingTask,
                              std::shared_ptr<Employee> employee) override;
  void ShowSettingsPanel() override;
  void RefreshUI() override;
  bool CanOpenInfoPanel() override;
  void AddCoinAnimation() override;

  // What paying everybody costs now: the pay of every hired employee.
  std::int32_t CalculatePayAll();
  void CloseAllPanels();
  // Stamps the local time into the profile and saves; what offline income counts from.
  void SaveTime();
  // The application's quit path: the last save, with the time of quitting.
  void OnApplicationQuit();

  // Scene data.
  engine::ui::Text* _coinText = nullptr;  // its object carries an AnimationPlayer with the clip "coin"
  engine::ui::Text* _totalTaskText = nullptr;
  EmployeeInfoUI* _showEmployeeStatePanel = nullptr;
  engine::SceneObject* _settingsPanel = nullptr;
  engine::ui::Button* _tapToWorkButton = nullptr;
  engine::ui::Button* _payAllButtonButton = nullptr;
  engine::ui::Text* _fullPayCoinText = nullptr;
  EmployeeInstanceManager* _employeeInstanceManager = nullptr;
  engine::ui::Button* _cheatMoney = nullptr;
  engine::ui::Button* _settingsButton = nullptr;
  engine::ui::Button* _settingsCloseButton = nullptr;
  // Developer builds show the coin button; players never see it.
  bool DeveloperControls = false;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void PayAll();
  void TapToWork();
  void Cheat();
  void OpenSettingsPanel();
  void CloseSettingsButton();
  engine::Routine SaveTimeRoutine();

  MiniModule::EmployeeTaskManager::EmployeeTaskManagerController* _employeeTaskManager = nullptr;
  EmployeeDataGiver::controller::EmployeeDataController* _employeeDataController = nullptr;
  // Part of the HUD's wiring; the pay-all cost comes from the roster.
  MiniModule::StaffManager::StaffListController* _staffListImp = nullptr;
  TutorialManagerController* _tutorialManager = nullptr;
  SoundManagerController* _soundManager = nullptr;
  IProfileStorage* _profileStorage = nullptr;
  const engine::LocalClock* _clock = nullptr;         // the time SaveTime stamps
  engine::GameAnalyticsClient* _analytics = nullptr;  // the "level Main" progression event
};
