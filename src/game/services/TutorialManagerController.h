#pragma once

// The tutorial as the rest of the game reaches it: signals sent at the moments
// their names give, and four flags (false at every start, never stored) that
// let other components run their tutorial variants. Any signal may arrive at
// any time, also outside its step and after the tutorial.
class TutorialManagerController {
 public:
  virtual ~TutorialManagerController() = default;
  virtual void RemoveTaskTutorial() = 0;        // a desk slot started a task in the first steps
  virtual void HireEmployee() = 0;              // start the hire step
  virtual void RemoveHireTutorial() = 0;        // the hire step is done
  virtual void RemoveUpgradeTutorial() = 0;     // the office-upgrade step is done
  virtual void RemovePayAllTutorial() = 0;      // the pay-all step is done
  virtual void RemoveInfoTutorial() = 0;        // the information step, and the tutorial, are done
  virtual void RemoveWorkFasterTutorial() = 0;  // the work-faster step is done
  // Tapping a hired employee may open its information panel during the tutorial.
  virtual bool CanOpenInfo() const = 0;
  virtual void SetCanOpenInfo(bool value) = 0;
  virtual void StartUpgrade() = 0;  // the office-upgrade step may begin
  // The hire step has ended.
  virtual bool _hireIsDone() const = 0;
  virtual void Set_hireIsDone(bool value) = 0;
  // Between the office-upgrade and pay-all steps: morale falls on the tutorial clock.
  virtual bool PayAllTime() const = 0;
  virtual void SetPayAllTime(bool value) = 0;
  // The pay-all step has ended; task starts now lead into the work-faster step.
  virtual bool WorkFasterEnable() const = 0;
  virtual void SetWorkFasterEnable(bool value) = 0;
  virtual void PayAll() = 0;                 // start the pay-all step
  virtual void RemoveUpgradeEmployee() = 0;  // hide the closing hint
  virtual void WorkFaster() = 0;             // start the work-faster step
  virtual void ShowEverything() = 0;         // one second later, show every control the tutorial hides
};
