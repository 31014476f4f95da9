#include "game/employees/EmployeeInstanceManager.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "game/EmployeeDataGiver/controller/EmployeeDataController.h"
#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerController.h"
#include "game/MiniModule/MoraleTimerSectionCalculator/MoraleTimerSectionCalculatorController.h"
#include "game/MiniModule/StaffManager/StaffListController.h"
#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorController.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/services/GamePlayUIController.h"
#include "game/services/SoundManagerController.h"
#include "game/services/TutorialManagerController.h"
#include "game/storage/IProfileStorage.h"

void EmployeeInstanceManager::Inject(engine::Container& container) {
  _employeeTaskManager = &container.Resolve<MiniModule::EmployeeTaskManager::EmployeeTaskManagerController>();
  _taskTimeCalculator = &container.Resolve<MiniModule::TaskTimeCalculator::TaskTimeCalculatorController>();
  _staffListImp = &container.Resolve<MiniModule::StaffManager::StaffListController>();
  _profileStorage = &container.Resolve<IProfileStorage>();
  _gamePlayUI = &container.Resolve<GamePlayUIController>();
  _employeeDataController = &container.Resolve<EmployeeDataGiver::controller::EmployeeDataController>();
  _moraleTimerSectionCalculatorController =
      &container.Resolve<MiniModule::MoraleTimerSectionCalculator::MoraleTimerSectionCalculatorController>();
  _tutorialManagerController = &container.Resolve<TutorialManagerController>();
  _soundManagerController = &container.Resolve<SoundManagerController>();
}

// Runs before the task board's start-up, so the board sees the stored levels.
void EmployeeInstanceManager::Start() {
  Profile& profile = _profileStorage->GetProfile();
  // The HUD saves every second, also in the middle of a drag or a pan; a
  // flag stored then would block panning (or taps) in this run until the
  // next drag. The roster is the first to read the profile at start-up, so
  // it clears both here; they are still written and read as stored.
  profile.IsMovingTask = false;
  profile.IsScrolling = false;

  if (profile.Employees().empty()) {
    // A fresh game: the scene's records, with the first desk's employee hired.
    std::vector<std::shared_ptr<Employee>> employees;
    for (EmployeeInstance* slot : Employees) employees.push_back(slot->_employee);
    employees[0]->Hire();
    profile.SetEmployees(employees);
    _profileStorage->SaveProfile();
  }

  if (!_staffListImp->Employees()) _staffListImp->SetEmployees({});

  if (!profile.Employees().empty()) BindStoredRecords();

  for (EmployeeInstance* slot : Employees) {
    slot->Init(*_soundManagerController, *_tutorialManagerController, *this, *_employeeTaskManager,
               *_taskTimeCalculator, *_profileStorage, *_gamePlayUI, *_employeeDataController,
               *_moraleTimerSectionCalculatorController);
    _staffListImp->Employees()->push_back(slot->_employee);
  }
}

void EmployeeInstanceManager::BindStoredRecords() {
  std::vector<std::shared_ptr<Employee>>& stored = _profileStorage->GetProfile().Employees();
  if (stored.size() < Employees.size()) {
    // A save from an office with fewer desks: the extra desks start empty
    // with the scene's records instead of reading past the stored ones.
    GetLog().Info("The profile holds " + engine::FormatInt(static_cast<std::int64_t>(stored.size())) +
                  " employee records for " + engine::FormatInt(static_cast<std::int64_t>(Employees.size())) +
                  " desks; the other desks start empty");
    for (std::size_t i = stored.size(); i < Employees.size(); ++i) stored.push_back(Employees[i]->_employee);
  }

  for (std::size_t i = 0; i < Employees.size(); ++i) {
    // The grade is not stored; the desk's own grade keeps its hire price.
    stored[i]->SetType(Employees[i]->_employee->Type());
    Employees[i]->_employee = stored[i];
  }
}

std::int32_t EmployeeInstanceManager::GetHighestEmployeeLevel() {
  std::int32_t highest = Employees[0]->_employee->Level();
  for (std::size_t i = 1; i < Employees.size(); ++i)
    if (Employees[i]->_employee->Level() > highest) highest = Employees[i]->_employee->Level();
  return highest;
}

void EmployeeInstanceManager::SaveEmployees() {
  std::vector<std::shared_ptr<Employee>> employees;
  employees.reserve(Employees.size());
  for (EmployeeInstance* slot : Employees) employees.push_back(slot->_employee);
  Profile& profile = _profileStorage->GetProfile();
  profile.SetEmployees(std::move(employees));
  _profileStorage->SaveProfile();
}

void EmployeeInstanceManager::FullPayEverybody() {
  // Every slot, hired or not: an empty slot's morale is already Motivated.
  for (EmployeeInstance* slot : Employees) slot->ResetMorale();
  SaveEmployees();
}

void EmployeeInstanceManager::DecreaseAllTime() {
  // The next work tick of each slot finds the shorter time and pays out if it is up.
  for (EmployeeInstance* slot : Employees)
    if (slot->_currentTask && slot->_employee->MoraleState() != EmployeeMoraleState::Angry)
      slot->_currentTask->ReduceRemainingTimeBy(1.0f);
}
