#include "game/ui/EmployeeInfoUI.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/EmployeeDataGiver/controller/EmployeeDataController.h"
#include "game/domain/Employee.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/employees/EmployeeInstanceManager.h"
#include "game/services/GamePlayUIController.h"
#include "game/services/SoundManagerController.h"
#include "game/services/TutorialManagerController.h"
#include "game/storage/IProfileStorage.h"

namespace {


// In 64 bits, so that no balance and price can wrap round.
std::int64_t Missing(const Profile& profile, std::int32_t price) {
  return std::max<std::int64_t>(price - static_cast<std::int64_t>(profile.Coin()), 0);
}

}  // namespace

// The HUD shows the panel again for every employee it opens, and the close
// and pay bindings pile up with each showing (a second close or pay in one
// press finds nothing left to do). The upgrade binding is renewed, so one
// press upgrades once.
void EmployeeInfoUI::OnEnable() {
  _closeBtn->OnClick().Subscribe([this] { Close(); });
  _updateButton->OnClick().UnsubscribeAll();
  _updateButton->OnClick().Subscribe([this] { UpdateLevel(); });
  _payButton->OnClick().Subscribe([this] { Pay(); });
}

void EmployeeInfoUI::Init(TutorialManagerController& tutorialManagerController,
                          SoundManagerController& soundManagerController,
                          EmployeeInstanceManager& employeeInstanceManager, EmployeeInstance& employeeInstance,
                          bool isTaskDoing, std::shared_ptr<Employee> employee,
                          MiniModule::EmployeeTaskManager::EmployeeTaskManagerController& employeeTaskManager,
                          EmployeeDataGiver::controller::EmployeeDataController& employeeData,
                          IProfileStorage& profileStorage, GamePlayUIController& gamePlayUIController) {
  _tutorialManagerController = &tutorialManagerController;
  _soundManagerController = &soundManagerController;
  _employeeInstanceManager = &employeeInstanceManager;
  _employeeInstance = &employeeInstance;
  _isTaskDoing = isTaskDoing;
  _employee = std::move(employee);
  _employeeTaskManager = &employeeTaskManager;
  _employeeData = &employeeData;
  _profileStorage = &profileStorage;
  _gamePlayUIController = &gamePlayUIController;
  RefreshInfo();
}

void EmployeeInfoUI::RefreshInfo() {
  _sliderObj->SetActive(_isTaskDoing);
  _shownMorale = MoraleSpriteCount;
  ShowMorale();

  const std::int32_t level = _employee->Level();
  if (level < LastUpgradableLevel) {
    _toLvlTxt->SetText("To Lvl " + engine::FormatInt(static_cast<std::int64_t>(level) + 2));
    _nextLvlCost->SetText(engine::FormatInt(_employeeData->GetUpgradeCost(level)));
  } else if (level == LastUpgradableLevel) {
    _toLvlTxt->SetText("To Max Lvl");
    _nextLvlCost->SetText(engine::FormatInt(_employeeData->GetUpgradeCost(level)));
  } else {
    _toLvlTxt->SetText("Max");
    _nextLvlCost->SetText("Max");
  }
  _payCost->SetText(engine::FormatInt(_employeeData->GetPay(level)));
  _totalTaskDoneText->SetText(engine::FormatInt(_employee->TotalTaskDone()));
  _gamePlayUIController->RefreshUI();
}

void EmployeeInfoUI::UpdateLevel() {
  _tutorialManagerController->RemoveUpgradeEmployee();
  GetLog().Info("cost :" + engine::FormatInt(_employee->Level()));
  if (_employee->Level() > LastUpgradableLevel) return;  // the labels already read "Max"

  Profile& profile = _profileStorage->GetProfile();
  const std::int32_t price = _employeeData->GetUpgradeCost(_employee->Level());
  if (const std::int64_t missing = Missing(profile, price); missing > 0) {
    _soundManagerController->ErrorSound();
    OnUpgradeRefused.Raise(missing);
    return;
  }
  profile.AddCoin(-price);
  _profileStorage->SaveProfile();
  _employee->AddLevel();
  _employeeInstance->ResetMorale();  // a promotion cheers the employee up
  _gamePlayUIController->RefreshUI();
  _employeeInstanceManager->SaveEmployees();
  _soundManagerController->UpgradeEmployeeSound();
  RefreshInfo();
}

void EmployeeInfoUI::Pay() {
  Profile& profile = _profileStorage->GetProfile();
  const std::int32_t pay = _employeeData->GetPay(_employee->Level());
  // A Motivated employee has nothing to restore.
  if (_employee->MoraleState() == EmployeeMoraleState::Motivated) return;
  if (const std::int64_t missing = Missing(profile, pay); missing > 0) {
    OnPayRefused.Raise(missing);  // silently, as the rules have it
    return;
  }

  _tutorialManagerController->RemoveUpgradeEmployee();
  profile.AddCoin(-pay);
  _profileStorage->SaveProfile();
  _employeeInstance->ResetMorale();
  _gamePlayUIController->RefreshUI();
  _employeeInstanceManager->SaveEmployees();
  _soundManagerController->CoinSound();
}

std::int64_t EmployeeInfoUI::UpgradeMissing() const {
  if (!_employee || _employee->Level() > LastUpgradableLevel) return 0;
  return Missing(_profileStorage->GetProfile(), _employeeData->GetUpgradeCost(_employee->Level()));
}

std::int64_t EmployeeInfoUI::PayMissing() const {
  if (!_employee) return 0;
  return Missing(_profileStorage->GetProfile(), _employeeData->GetPay(_employee->Level()));
}

void EmployeeInfoUI::Update() {
  _payButton->SetInteractable(_employee->MoraleState() != EmployeeMoraleState::Motivated);
  if (const std::shared_ptr<Task>& task = _employee->taskDoing)
    _slider->SetFillAmount(1.0f - task->RemainingTime / task->BaseTime);
  // Whether or not the employee has ever worked: an Angry employee who never
  // had a task must not smile from the panel.
  ShowMorale();
  if (!_employee->IsHired()) Close();
}

void EmployeeInfoUI::ShowMorale() {
  const auto state = static_cast<std::size_t>(_employee->MoraleState());
  if (state == _shownMorale || state >= MoraleSpriteCount) return;
  _shownMorale = state;
  _morale->SetSprite(_moraleSprites[state]);
}

void EmployeeInfoUI::Close() {
  _tutorialManagerController->RemoveUpgradeEmployee();
  // Sent on each close. The tutorial manager reveals the rest of the interface a second later
  // through its own delayed call, not one of this panel's.
  _tutorialManagerController->ShowEverything();
  Object().SetActive(false);
}
