#pragma once
#include "engine/Component.h"
#include "game/services/TutorialManagerController.h"

// Serves the tutorial's interface until the tutorial component replaces it:
// every signal is ignored and every flag reads false, so the game runs its
// after-the-tutorial behaviour for a profile whose tutorial is done.
class SilentTutorialStandIn : public engine::Component, public TutorialManagerController {
 public:
  void RemoveTaskTutorial() override {}
  void HireEmployee() override {}
  void RemoveHireTutorial() override {}
  void RemoveUpgradeTutorial() override {}
  void RemovePayAllTutorial() override {}
  void RemoveInfoTutorial() override {}
  void RemoveWorkFasterTutorial() override {}
  bool CanOpenInfo() const override { return false; }
  void SetCanOpenInfo(bool) override {}
  void StartUpgrade() override {}
  bool _hireIsDone() const override { return false; }
  void Set_hireIsDone(bool) override {}
  bool PayAllTime() const override { return false; }
  void SetPayAllTime(bool) override {}
  bool WorkFasterEnable() const override { return false; }
  void SetWorkFasterEnable(bool) override {}
  void PayAll() override {}
  void RemoveUpgradeEmployee() override {}
  void WorkFaster() override {}
  void ShowEverything() override {}
};
