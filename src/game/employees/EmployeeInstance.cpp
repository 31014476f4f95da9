#include "game/employees/EmployeeInstance.h"

#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/EmployeeDataGiver/controller/EmployeeDataController.h"
#include "game/MiniModule/MoraleTimerSectionCalculator/MoraleTimerSectionCalculatorController.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstanceManager.h"
#include "game/services/GamePlayUIController.h"
#include "game/services/SoundManagerController.h"
#include "game/services/TutorialManagerController.h"
#include "game/storage/IProfileStorage.h"

void EmployeeInstance::Init(SoundManagerController& soundManagerController,
                            TutorialManagerController& tutorialManagerController,
                            EmployeeInstanceManager& employeeInstanceManager,
                            MiniModule::EmployeeTaskManager::EmployeeTaskManagerController& employeeTaskManager,
                            MiniModule::TaskTimeCalculator::TaskTimeCalculatorController& taskTimeCalculator,
                            IProfileStorage& profileStorage, GamePlayUIController& gamePlayUI,
                            EmployeeDataGiver::controller::EmployeeDataController& employeeDataController,
                            MiniModule::MoraleTimerSectionCalculator::MoraleTimerSectionCalculatorController&
                                moraleTimerSectionCalculatorController) {
  _employeeTaskManager = &employeeTaskManager;
  _taskTimeCalculator = &taskTimeCalculator;
  _profileStorage = &profileStorage;

  // A stored record carries only its morale level: bring the state in line with it.
  ShowMorale(_employee->MoralLevel());
  _employee->SetMoraleState(_employee->MoralLevel());

  _gamePlayUI = &gamePlayUI;
  _employeeDataController = &employeeDataController;
  _employeeInstanceManager = &employeeInstanceManager;
  _moraleTimerSectionCalculatorController = &moraleTimerSectionCalculatorController;
  _tutorialManagerController = &tutorialManagerController;
  _soundManagerController = &soundManagerController;

  _hireCost = _employeeDataController->GetHireCost(static_cast<std::int32_t>(_employee->Type()));
  _coinToHire->SetText(engine::FormatInt(_hireCost));

  // Until then the slot shows the face the scene built, already updated every frame.
  Invoke("CheckHireEmployee", 0.5f, [this] { CheckHireEmployee(); });
}

void EmployeeInstance::CheckHireEmployee() {
  if (_employee->IsHired())
    HireEmployee();
  else
    FireEmployee();
}

// Both a purchase and the restore of an employee hired in an earlier run.
void EmployeeInstance::HireEmployee() {
  _employee->Hire();

  _animator->Object().SetActive(true);
  _desk->SetActive(true);
  _employeeInfoCanvas->SetActive(true);
  _empty->SetActive(false);
  _emprtySlotCanvas->SetActive(false);

  _employee->SetMoraleState(_employee->MoralLevel());
  ShowMorale(_employee->MoralLevel());

  // The clock starts at the threshold of the current state, so the next
  // morale step follows one second later.
  Profile& profile = _profileStorage->GetProfile();
  _timerCounter = static_cast<float>(
      _moraleTimerSectionCalculatorController->GetCalculated(_employee->MoralLevel(), profile.OfficeLevel()));

  _hireEffect->Play();
  _sleepingEffect->Play();
  _moraleAnimation->Play("morale");

  StartRoutine(MoraleTimer());
  StartRoutine(FakeMoraleTimerForTutorial());

  _employeeInstanceManager->SaveEmployees();

  if (!profile.IsTutorialDone()) _tutorialManagerController->RemoveHireTutorial();
}

// The empty face, only ever shown for a record that is not hired.
void EmployeeInstance::FireEmployee() {
  _animator->Object().SetActive(false);
  _desk->SetActive(false);
  _employeeInfoCanvas->SetActive(false);
  _empty->SetActive(true);
  _emprtySlotCanvas->SetActive(true);

  _employee->SetMoraleState(0);
  ShowMorale(0);

  StopAllRoutines();

  _timerCounter = 0.0f;
  _employee->ResetLevel();

  _taskStarted = false;
  _timer->SetFillAmount(0.0f);
  _timer->Object().SetActive(false);
  _currentTask = nullptr;
}

void EmployeeInstance::OnTapReleased() {
  Profile& profile = _profileStorage->GetProfile();
  // The finger was panning the camera, not tapping a desk.
  if (profile.IsScrolling) return;

  const bool canOpenInfoPanel = _gamePlayUI->CanOpenInfoPanel();

  if (_employee->IsHired()) {
    if (!canOpenInfoPanel) return;
    if (!profile.IsTutorialDone() && !_tutorialManagerController->CanOpenInfo()) return;
    if (!profile.IsTutorialDone()) _tutorialManagerController->RemoveInfoTutorial();
    GetLog().Info("open level:" + engine::FormatInt(_employee->Level()));
    _gamePlayUI->ShowEmployeeStatePanel(*this, _taskStarted, _employee);
    return;
  }

  if (!canOpenInfoPanel) return;
  if (const std::int64_t missing = _hireCost - static_cast<std::int64_t>(profile.Coin()); missing > 0) {
    _soundManagerController->ErrorSound();
    OnHireRefused.Raise(missing);
    return;
  }
  profile.AddCoin(-_hireCost);
  _profileStorage->SaveProfile();
  _gamePlayUI->RefreshUI();
  _soundManagerController->UpgradeOfficeSound();
  HireEmployee();
}

void EmployeeInstance::Update() {
  if (_employee->IsHired()) {
    UpgradeState();
    ShowWorkState();
  }

  PlaceOnFloor();

  if (_employee->IsHired()) {
    // The pay-all button adds these up.
    _employee->Reward = _employeeDataController->GetPay(_employee->Level());
    return;
  }
  ShowHireOffer();
}

void EmployeeInstance::UpgradeState() {
  if (!_employee->IsHired()) return;
  // The look of the level stays shown rather than going off and on again
  // every frame, which would send its components OnDisable and OnEnable.
  const auto level = static_cast<std::size_t>(_employee->Level());
  for (std::size_t look = 0; look < _upgrades.size(); ++look)
    if (look != level) _upgrades[look]->SetActive(false);
  _upgrades[level]->SetActive(true);
}

void EmployeeInstance::PlaceOnFloor() {
  const std::int32_t floor = _profileStorage->GetProfile().OfficeFloor();
  if (floor < 0 || static_cast<std::size_t>(floor) >= _deskPositionsOnFloors.size()) {
    // A damaged save: keep the desk where it is rather than read past the table.
    if (!_floorWarned)
      GetLog().Info("Desk " + Object().Name() + " has no place on office floor " + engine::FormatInt(floor) +
                    "; it stays where it is");
    _floorWarned = true;
    return;
  }
  Object().Parent()->SetLocalPosition(_deskPositionsOnFloors[static_cast<std::size_t>(floor)]);
}

// Follows the coins every frame, so the offer changes as soon as they are earned or spent.
void EmployeeInstance::ShowHireOffer() {
  if (!_emprtySlotCanvas->ActiveInHierarchy()) _emprtySlotCanvas->SetActive(true);
  const bool canPay = static_cast<std::int64_t>(_profileStorage->GetProfile().Coin()) - _hireCost >= 0;
  _coinIndicator->SetColor(canPay ? _canPayColor : _cantPayColor);
  _groundLock->SetActive(!canPay);
}

void EmployeeInstance::ShowMorale(std::int32_t moraleIndex) {
  _morale->SetSprite(_moraleSprites[static_cast<std::size_t>(moraleIndex)]);
}
