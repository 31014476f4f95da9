#pragma once
#include <memory>

#include "game/domain/Employee.h"

class EmployeeInstance;

// The heads-up display as gameplay components reach it.
class GamePlayUIController {
 public:
  virtual ~GamePlayUIController() = default;
  // Opens the employee information panel for the slot, unless the settings panel is open.
  virtual void ShowEmployeeStatePanel(EmployeeInstance& employeeInstance, bool isDoingTask,
                                      std::shared_ptr<Employee> employee) = 0;
  // Once the tutorial is done: closes the other panels and shows the settings panel.
  virtual void ShowSettingsPanel() = 0;
  // Redraws the coin and finished-task counts; called after every change of either.
  virtual void RefreshUI() = 0;
  // True while the employee information panel is not shown.
  virtual bool CanOpenInfoPanel() = 0;
  // The coin label's short animation.
  virtual void AddCoinAnimation() = 0;
};
