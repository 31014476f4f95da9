// Morale and dance of a desk slot: the morale clocks that worsen the mood one
// state at a time, the restore, and the dance after every tenth task.
#include <cstdint>

#include "engine/SceneObject.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/physics/BoxCollider.h"
#include "game/MiniModule/MoraleTimerSectionCalculator/MoraleTimerSectionCalculatorController.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/services/SoundManagerController.h"
#include "game/services/TutorialManagerController.h"
#include "game/storage/IProfileStorage.h"

void EmployeeInstance::ResetMorale() {
  _employee->SetMoraleState(0);
  ShowMorale(0);
  _timerCounter = 0.0f;
  _animator->SetBool("stop", false);
  _moraleAnimation->Play("morale");
}

engine::Routine EmployeeInstance::MoraleTimer() {
  for (;;) {
    co_await engine::WaitSeconds{1.0f};
    const Profile& profile = _profileStorage->GetProfile();
    // The tutorial runs its own, faster clock.
    if (!profile.IsTutorialDone()) continue;
    _timerCounter += 1.0f;
    const std::int32_t threshold = _moraleTimerSectionCalculatorController->GetCalculated(
        static_cast<std::int32_t>(_employee->MoraleState()), profile.OfficeLevel());
    if (_timerCounter >= static_cast<float>(threshold)) MoraleStep(true);
  }
}

engine::Routine EmployeeInstance::FakeMoraleTimerForTutorial() {
  for (;;) {
    co_await engine::WaitSeconds{1.0f};
    // Only in the tutorial's pay-all step, so the player sees morale fall
    // before paying everybody; nothing of it is stored.
    if (_profileStorage->GetProfile().IsTutorialDone() || !_tutorialManagerController->PayAllTime()) continue;
    if (!_enterFake) {
      _timerCounter = 0.0f;
      _enterFake = true;
    }
    _timerCounter += 1.0f;
    const float threshold = static_cast<float>(_moraleTimerSectionCalculatorController->GetCalculatedJustMoral(
                                static_cast<std::int32_t>(_employee->MoraleState()))) *
                            0.4f;
    if (_timerCounter >= threshold) MoraleStep(false);
  }
}

// One state worse, down to Angry, where the employee stays; the look and the
// icon follow the state held afterwards.
void EmployeeInstance::MoraleStep(bool save) {
  if (_employee->MoraleState() <= EmployeeMoraleState::Tired) {
    _employee->ChangeMoralState(false);
    if (save) _profileStorage->SaveProfile();
  }

  _animator->SetBool("stop", false);
  const EmployeeMoraleState state = _employee->MoraleState();
  switch (state) {
    case EmployeeMoraleState::Alright: _animator->SetTrigger("tired"); break;
    case EmployeeMoraleState::Normal:
    case EmployeeMoraleState::Tired: _animator->SetTrigger("soTired"); break;
    case EmployeeMoraleState::Angry: _animator->SetBool("stop", true); break;
    default: break;
  }

  if (state <= EmployeeMoraleState::Angry) {
    ShowMorale(static_cast<std::int32_t>(state));
    _moraleAnimation->Play("morale");
  }
}

void EmployeeInstance::Dance() {
  _animator->SetBool("dance", true);
  _danceObject->SetActive(true);
  _sleepingEffect->Object().SetActive(false);

  ResetMorale();
  _soundManagerController->DanceSound();

  // No taps and no task cards while dancing.
  Object().GetComponent<engine::BoxCollider>()->SetEnabled(false);

  _danceEffect->Play();
  Invoke("StopDance", 7.0f, [this] { StopDance(); });
}

void EmployeeInstance::StopDance() {
  _animator->SetBool("dance", false);
  _danceObject->SetActive(false);

  _sleepingEffect->Object().SetActive(true);
  _sleepingEffect->Play();

  _soundManagerController->StopSFX();
  _danceEffect->Stop();

  Object().GetComponent<engine::BoxCollider>()->SetEnabled(true);
}
