// The work cycle of a desk slot: taking a task, working it down tick by
// tick, paying out, and the level and work-power labels.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerController.h"
#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorController.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/presentation/CoinEffectManager.h"
#include "game/services/GamePlayUIController.h"
#include "game/services/SoundManagerController.h"
#include "game/services/TutorialManagerController.h"
#include "game/storage/IProfileStorage.h"

void EmployeeInstance::StartNewTask(std::shared_ptr<Task> task) {
  _sleepingEffect->Stop();
  _soundManagerController->AssignTaskSound();

  engine::Log& log = GetLog();
  log.Info("level is:" + engine::FormatInt(_employee->Level()));

  const std::int32_t taskLevel = task->Level;
  const auto moraleState = static_cast<std::int32_t>(_employee->MoraleState());
  _currentTask = std::move(task);

  _timer->SetColor(_taskColors[static_cast<std::size_t>(_currentTask->Color)]);

  float duration = _taskTimeCalculator->GetCalculated(_employee->Level(), taskLevel, moraleState);

  // The tutorial's scripted steps need short, fixed task times.
  if (!_profileStorage->GetProfile().IsTutorialDone()) {
    if (!_tutorialManagerController->WorkFasterEnable()) {
      duration = 3.0f;
      _tutorialManagerController->RemoveTaskTutorial();
    } else if (++_workFasterCounter < 2) {
      duration = 5.0f;
    } else {
      // Long enough for the player to try the work-faster button.
      duration = 20.0f;
      _tutorialManagerController->WorkFaster();
      _tutorialManagerController->SetWorkFasterEnable(true);
    }
  }

  log.Info("time is:-----------------------" + engine::FormatFloat(duration));
  _currentTask->ResetTimesTo(duration);
  _employee->taskDoing = _currentTask;

  _animator->SetBool("working", true);
  _timer->Object().SetActive(true);

  _workRoutine = StartRoutine(Work());

  _startTaskEffect->Play();
  log.Info("start task");

  _taskStarted = true;
}

engine::Routine EmployeeInstance::Work() {
  // Runs until the finish check stops it.
  for (;;) {
    co_await engine::WaitSeconds{_employeeTaskManager->DataSO().WorkTick_Seconds()};
    // An Angry employee's task is frozen until the morale is restored.
    if (_employee->MoraleState() == EmployeeMoraleState::Angry || !_currentTask) continue;

    _currentTask->ReduceRemainingTimeBy(_employeeTaskManager->DataSO().WorkTick_Seconds());
    _isTaskFinished = _employeeTaskManager->CheckFinished(_currentTask, _workRoutine);
    Ticked();
    if (_isTaskFinished) Finished();
  }
}

void EmployeeInstance::Ticked() {
  if (!_currentTask) return;
  _timer->SetFillAmount(1.0f - _currentTask->RemainingTime / _currentTask->BaseTime);
}

void EmployeeInstance::Finished() {
  Profile& profile = _profileStorage->GetProfile();

  std::int32_t credited = 0;
  if (profile.IsTutorialDone() || _tutorialManagerController->_hireIsDone() || counter != 0) {
    // Whole coins only: the fraction of the income is dropped.
    credited = static_cast<std::int32_t>(_currentTask->Income);
    profile.AddCoin(credited);
  } else {
    // The tutorial's first task pays enough for the hire that comes next.
    credited = 100;
    profile.AddCoin(credited);
    _tutorialManagerController->HireEmployee();
    ++counter;
  }

  if (profile.IsTutorialDone()) {
    _employee->AddTaskDone();
    if (_employee->TaskDoneForDance() > 9) {
      Dance();
      _employee->ResetTaskDone();
    }
    _profileStorage->SaveProfile();
  }

  profile.AddTotalTask();
  _employee->AddTotalTask();

  _soundManagerController->FinishTaskSound();
  _profileStorage->SaveProfile();
  _gamePlayUI->RefreshUI();

  _animator->SetTrigger("pay");
  _animator->SetBool("working", false);

  _taskStarted = false;
  _timer->SetFillAmount(0.0f);
  _timer->Object().SetActive(false);
  _currentTask = nullptr;

  _payEffect->PlayEffect();
  OnPayout.Raise(credited);
  _sleepingEffect->Play();
}

void EmployeeInstance::ShowWorkState() {
  // Runs every frame; the labels change only with the level and the morale.
  const std::int32_t level = _employee->Level();
  if (level != _shownLevel) {
    _shownLevel = level;
    _lvlIndicator->SetText("LVL " + engine::FormatInt(static_cast<std::int64_t>(level) + 1));
  }

  const EmployeeMoraleState state = _employee->MoraleState();
  if (static_cast<std::int32_t>(state) == _shownMoraleState) return;
  _shownMoraleState = static_cast<std::int32_t>(state);
  std::string power;
  if (state == EmployeeMoraleState::Angry) {
    power = engine::FormatInt(0);
  } else {
    // Each morale state below Motivated takes a fifth off the work power.
    const float s = static_cast<float>(static_cast<std::int32_t>(state));
    power = engine::FormatFloat((s * -0.2f + 1.0f) * 100.0f);
  }
  _powerPercentage->SetText(power + "%");
  _powerPercentage->SetColor(_powerColors[static_cast<std::size_t>(state)]);
}
