#pragma once

// The sound effects as gameplay components ask for them. Each plays one clip
// once on the effects channel, overlapping clips still sounding, and is silent
// while effects are switched off.
class SoundManagerController {
 public:
  virtual ~SoundManagerController() = default;
  virtual void AssignTaskSound() = 0;       // a task given to an employee
  virtual void FinishTaskSound() = 0;       // a task finished
  virtual void UpgradeEmployeeSound() = 0;  // an employee raised one level
  virtual void UpgradeOfficeSound() = 0;    // an office purchase or a hire
  virtual void CoinSound() = 0;             // coins paid out or paid
  virtual void ClickSound() = 0;            // a button click
  virtual void ErrorSound() = 0;            // an action refused for lack of coins
  virtual void DanceSound() = 0;            // the start of a dance
  virtual void StopSFX() = 0;               // cuts every effect still sounding
};
