#include "game/employees/StuckOfficeRescue.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Container.h"
#include "engine/NumberFormat.h"
#include "engine/Scene.h"
#include "game/EmployeeDataGiver/controller/EmployeeDataController.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/employees/EmployeeInstanceManager.h"
#include "game/storage/IProfileStorage.h"

void StuckOfficeRescue::Inject(engine::Container& container) {
  _profileStorage = &container.Resolve<IProfileStorage>();
  _employeeData = &container.Resolve<EmployeeDataGiver::controller::EmployeeDataController>();
}

std::optional<StuckOfficeRescue::Pay> StuckOfficeRescue::CheapestPay() const {
  std::optional<Pay> cheapest;
  for (std::size_t desk = 0; desk < _roster->Employees.size(); ++desk) {
    const Employee& employee = *_roster->Employees[desk]->_employee;
    if (!employee.IsHired()) continue;
    // The very price the information panel's pay button asks.
    const std::int32_t pay = _employeeData->GetPay(employee.Level());
    if (!cheapest || pay < cheapest->coins) cheapest = Pay{desk, pay};
  }
  return cheapest;
}

bool StuckOfficeRescue::IsStuck() const {
  const Profile& profile = _profileStorage->GetProfile();
  if (!profile.IsTutorialDone()) return false;
  for (const EmployeeInstance* slot : _roster->Employees) {
    if (!slot->_employee->IsHired()) continue;
    if (slot->_employee->MoraleState() != EmployeeMoraleState::Angry || slot->IsDancing()) return false;
  }
  const std::optional<Pay> cheapest = CheapestPay();
  return cheapest && profile.Coin() < cheapest->coins;
}

void StuckOfficeRescue::Update() {
  if (!IsStuck()) {
    _stuckSince.reset();
    return;
  }
  const double now = GetScene().Time();
  if (!_stuckSince) _stuckSince = now;
  if (now - *_stuckSince < StuckSecondsBeforeRescue) return;
  _stuckSince.reset();
  Rescue(CheapestPay()->desk);
}

// A dance as after a tenth task, saved as that one is; the count of tasks
// toward the next dance is left as it stands.
void StuckOfficeRescue::Rescue(std::size_t desk) {
  GetLog().Info("Everybody is Angry and no pay is affordable: Desk" +
                engine::FormatInt(static_cast<std::int64_t>(desk)) + " dances to cheer the office up");
  _roster->Employees[desk]->Dance();
  _profileStorage->SaveProfile();
}
