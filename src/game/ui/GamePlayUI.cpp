#include "game/ui/GamePlayUI.h"

#include <utility>

#include "engine/Container.h"
#include "engine/GameAnalyticsClient.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/EmployeeDataGiver/controller/EmployeeDataController.h"
#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerController.h"
#include "game/MiniModule/StaffManager/StaffListController.h"
#include "game/domain/Profile.h"
#include "game/domain/WrappingAdd.h"
#include "game/employees/EmployeeInstance.h"
#include "game/employees/EmployeeInstanceManager.h"
#include "game/services/SoundManagerController.h"
#include "game/services/TutorialManagerController.h"
#include "game/storage/IProfileStorage.h"
#include "game/ui/EmployeeInfoUI.h"

namespace {

// The tutorial's office-upgrade step may begin once the player has this much.
constexpr std::int32_t kUpgradeStepCoins = 50;
constexpr std::int32_t kCheatCoins = 100000;

}  // namespace

void GamePlayUI::Inject(engine::Container& container) {
  _employeeTaskManager = &container.Resolve<MiniModule::EmployeeTaskManager::EmployeeTaskManagerController>();
  _employeeDataController = &container.Resolve<EmployeeDataGiver::controller::EmployeeDataController>();
  _staffListImp = &container.Resolve<MiniModule::StaffManager::StaffListController>();
  _tutorialManager = &container.Resolve<TutorialManagerController>();
  _soundManager = &container.Resolve<SoundManagerController>();
  _profileStorage = &container.Resolve<IProfileStorage>();
  _clock = &container.Resolve<engine::LocalClock>();
  _analytics = &container.Resolve<engine::GameAnalyticsClient>();
}

void GamePlayUI::OnEnable() {
  _tapToWorkButton->OnClick().Subscribe([this] { TapToWork(); });
  _payAllButtonButton->OnClick().Subscribe([this] { PayAll(); });
  _cheatMoney->OnClick().Subscribe([this] { Cheat(); });
  _settingsButton->OnClick().Subscribe([this] { OpenSettingsPanel(); });
  _settingsCloseButton->OnClick().Subscribe([this] { CloseSettingsButton(); });
  StartRoutine(SaveTimeRoutine());
  _analytics->NewProgressionEvent(engine::ProgressionStatus::Start, "level Main");
}

void GamePlayUI::Start() {
  // Decides only whether the button is visible; its handler is bound in OnEnable either way.
  _cheatMoney->Object().SetActive(DeveloperControls);
  RefreshUI();
}

// Summed afresh on each update, so hires and changed rewards show up without a RefreshUI.
void GamePlayUI::Update() { _fullPayCoinText->SetText(engine::FormatInt(CalculatePayAll())); }

// The coin and task labels do not follow the profile by themselves, so code that alters the coins
// must call this afterwards.
void GamePlayUI::RefreshUI() {
  const Profile& profile = _profileStorage->GetProfile();
  _coinText->SetText(engine::FormatInt(profile.Coin()));
  _totalTaskText->SetText(engine::FormatInt(profile.TotalTaskDone()));
  // Asked on every refresh; the tutorial takes the repeats in its stride.
  if (!profile.IsTutorialDone() && profile.Coin() >= kUpgradeStepCoins) _tutorialManager->StartUpgrade();
  Invoke("AddCoinAnimation", 0.2f, [this] { AddCoinAnimation(); });
}

void GamePlayUI::AddCoinAnimation() {
  if (auto* animation = _coinText->Object().GetComponent<engine::AnimationPlayer>())
    animation->Play("coin");
  else
    GetLog().Error("The coin label has no animation player for its \"coin\" clip");
}

// Adds the Reward of hired employees only: rewards of 20 and 30 beside an unhired slot give 50,
// and nobody hired gives 0. Unhired slots are asked too, so each slot must hold an employee
// record.
std::int32_t GamePlayUI::CalculatePayAll() {
  std::int32_t cost = 0;
  for (const EmployeeInstance* slot : _employeeInstanceManager->Employees)
    if (slot->_employee->IsHired()) cost = WrappingAdd(cost, slot->_employee->Reward);
  return cost;
}

void GamePlayUI::PayAll() {
  const std::int32_t cost = CalculatePayAll();
  GetLog().Info("pay is:" + engine::FormatInt(cost));
  Profile& profile = _profileStorage->GetProfile();
  if (static_cast<std::int64_t>(profile.Coin()) - cost < 0) return;

  profile.AddCoin(-cost);
  _profileStorage->SaveProfile();
  RefreshUI();
  _employeeInstanceManager->FullPayEverybody();
  // The tutorial ignores this outside its pay-all step.
  _tutorialManager->RemovePayAllTutorial();
  _soundManager->CoinSound();
}

void GamePlayUI::TapToWork() {
  // Ends the tap-to-work step if its prompt is up; the information step then follows three seconds
  // later. DecreaseAllTime runs whether or not the tutorial is over.
  if (!_profileStorage->GetProfile().IsTutorialDone()) _tutorialManager->RemoveWorkFasterTutorial();
  _employeeInstanceManager->DecreaseAllTime();
  _soundManager->ClickSound();
}

void GamePlayUI::Cheat() {
  _profileStorage->GetProfile().AddCoin(kCheatCoins);
  _profileStorage->SaveProfile();
  RefreshUI();
}

// The settings wait until the tutorial is over.
void GamePlayUI::OpenSettingsPanel() {
  if (!_profileStorage->GetProfile().IsTutorialDone()) return;
  _settingsPanel->SetActive(true);
  _soundManager->ClickSound();
}

void GamePlayUI::ShowSettingsPanel() {
  if (!_profileStorage->GetProfile().IsTutorialDone()) return;
  CloseAllPanels();
  _settingsPanel->SetActive(true);
}

void GamePlayUI::CloseSettingsButton() {
  _settingsPanel->SetActive(false);
  _soundManager->ClickSound();
}

// Hides the employee panel directly instead of through its Close, so the tutorial gets no signal
// from here.
void GamePlayUI::CloseAllPanels() {
  _showEmployeeStatePanel->Object().SetActive(false);
  _settingsPanel->SetActive(false);
}

bool GamePlayUI::CanOpenInfoPanel() { return !_showEmployeeStatePanel->Object().ActiveInHierarchy(); }

void GamePlayUI::ShowEmployeeStatePanel(EmployeeInstance& employeeInstance, bool isDoingTask,
                                        std::shared_ptr<Employee> employee) {
  if (_settingsPanel->ActiveInHierarchy()) return;
  CloseAllPanels();
  // Showing it binds its buttons; then it gets its data.
  _showEmployeeStatePanel->Object().SetActive(true);
  // Must stay in the same call as the showing, since the panel's Update reads the employee that
  // Init stores.
  _showEmployeeStatePanel->Init(*_tutorialManager, *_soundManager, *_employeeInstanceManager, employeeInstance,
                                isDoingTask, std::move(employee), *_employeeTaskManager, *_employeeDataController,
                                *_profileStorage, *this);
}

void GamePlayUI::SaveTime() {
  _profileStorage->GetProfile().SetTime(_clock->Now());
  _profileStorage->SaveProfile();
}

engine::Routine GamePlayUI::SaveTimeRoutine() {
  // Stopped by the engine when the HUD is hidden or destroyed.
  for (;;) {
    // The wait comes first, so the routine writes nothing at the moment it starts, and it hands
    // control back to the engine on each turn of the loop.
    co_await engine::WaitSeconds{1.0f};
    SaveTime();
  }
}

void GamePlayUI::OnApplicationQuit() {
  SaveTime();
  GetLog().Info("quit");
}
