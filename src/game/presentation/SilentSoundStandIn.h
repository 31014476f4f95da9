#pragma once
#include "engine/Component.h"
#include "game/services/SoundManagerController.h"

// Serves the sound interface until the sound component replaces it: every
// effect is asked for and nothing is heard.
class SilentSoundStandIn : public engine::Component, public SoundManagerController {
 public:
  void AssignTaskSound() override {}
  void FinishTaskSound() override {}
  void UpgradeEmployeeSound() override {}
  void UpgradeOfficeSound() override {}
  void CoinSound() override {}
  void ClickSound() override {}
  void ErrorSound() override {}
  void DanceSound() override {}
  void StopSFX() override {}
};
