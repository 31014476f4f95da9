#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/services/GamePlayUIController.h"
#include "game/services/SoundManagerController.h"
#include "game/services/TutorialManagerController.h"

class EmployeeInstance;

// Stand-ins for the HUD, the tutorial and the sound that write every call
// they receive into a list, one they share so that tests can check calls and
// their order, or each its own.
using CallList = std::vector<std::string>;

// How often the list holds `call`.
inline int Count(const CallList& calls, const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

class RecordingHud : public GamePlayUIController {
 public:
  explicit RecordingHud(CallList& calls) : _calls(&calls) {}
  void ShowEmployeeStatePanel(EmployeeInstance& employeeInstance, bool isDoingTask,
                              std::shared_ptr<Employee> employee) override {
    _calls->push_back(std::string("ShowEmployeeStatePanel ") + (isDoingTask ? "busy" : "idle"));
    panelSlot = &employeeInstance;
    panelEmployee = std::move(employee);
  }
  void ShowSettingsPanel() override { _calls->push_back("ShowSettingsPanel"); }
  void RefreshUI() override { _calls->push_back("RefreshUI"); }
  bool CanOpenInfoPanel() override { return canOpenInfoPanel; }
  void AddCoinAnimation() override { _calls->push_back("AddCoinAnimation"); }

  bool canOpenInfoPanel = true;
  EmployeeInstance* panelSlot = nullptr;
  std::shared_ptr<Employee> panelEmployee;

 private:
  CallList* _calls;
};

class RecordingTutorial : public TutorialManagerController {
 public:
  explicit RecordingTutorial(CallList& calls) : _calls(&calls) {}
  void RemoveTaskTutorial() override { _calls->push_back("RemoveTaskTutorial"); }
  void HireEmployee() override { _calls->push_back("HireEmployee"); }
  void RemoveHireTutorial() override { _calls->push_back("RemoveHireTutorial"); }
  void RemoveUpgradeTutorial() override { _calls->push_back("RemoveUpgradeTutorial"); }
  void RemovePayAllTutorial() override { _calls->push_back("RemovePayAllTutorial"); }
  void RemoveInfoTutorial() override { _calls->push_back("RemoveInfoTutorial"); }
  void RemoveWorkFasterTutorial() override { _calls->push_back("RemoveWorkFasterTutorial"); }
  bool CanOpenInfo() const override { return canOpenInfo; }
  void SetCanOpenInfo(bool value) override { canOpenInfo = value; }
  void StartUpgrade() override { _calls->push_back("StartUpgrade"); }
  bool _hireIsDone() const override { return hireIsDone; }
  void Set_hireIsDone(bool value) override { hireIsDone = value; }
  bool PayAllTime() const override { return payAllTime; }
  void SetPayAllTime(bool value) override { payAllTime = value; }
  bool WorkFasterEnable() const override { return workFasterEnable; }
  void SetWorkFasterEnable(bool value) override {
    _calls->push_back(std::string("SetWorkFasterEnable ") + (value ? "true" : "false"));
    workFasterEnable = value;
  }
  void PayAll() override { _calls->push_back("PayAll"); }
  void RemoveUpgradeEmployee() override { _calls->push_back("RemoveUpgradeEmployee"); }
  void WorkFaster() override { _calls->push_back("WorkFaster"); }
  void ShowEverything() override { _calls->push_back("ShowEverything"); }

  bool canOpenInfo = false;
  bool hireIsDone = false;
  bool payAllTime = false;
  bool workFasterEnable = false;

 private:
  CallList* _calls;
};

class RecordingSound : public SoundManagerController {
 public:
  explicit RecordingSound(CallList& calls) : _calls(&calls) {}
  void AssignTaskSound() override { _calls->push_back("AssignTaskSound"); }
  void FinishTaskSound() override { _calls->push_back("FinishTaskSound"); }
  void UpgradeEmployeeSound() override { _calls->push_back("UpgradeEmployeeSound"); }
  void UpgradeOfficeSound() override { _calls->push_back("UpgradeOfficeSound"); }
  void CoinSound() override { _calls->push_back("CoinSound"); }
  void ClickSound() override { _calls->push_back("ClickSound"); }
  void ErrorSound() override { _calls->push_back("ErrorSound"); }
  void DanceSound() override { _calls->push_back("DanceSound"); }
  void StopSFX() override { _calls->push_back("StopSFX"); }

 private:
  CallList* _calls;
};
