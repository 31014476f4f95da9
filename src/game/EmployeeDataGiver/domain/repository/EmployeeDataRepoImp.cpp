/*
 * Turns a level or count into coins by using it as a zero-based index into one of the data set's
 * tables. Inject finds the holder, Initialize then takes the data set from it, and the reads need
 * both steps done.
 */
#include "game/EmployeeDataGiver/domain/repository/EmployeeDataRepoImp.h"

#include <cstddef>

#include "engine/Container.h"
#include "game/EmployeeDataGiver/config/EmployeeDataSOHolder.h"

namespace EmployeeDataGiver::domain::repository {

void EmployeeDataRepoImp::Inject(engine::Container& container) {
  _employeeDataSOHolder = &container.Resolve<config::EmployeeDataSOHolder>();
}

// Copies the pointer once, so the holder must already have its data set at this point.
void EmployeeDataRepoImp::Initialize() { _employeeDataSO = _employeeDataSOHolder->EmployeeDataSO(); }

// With the default table, a count of 2 gives 1000. A negative count would turn into a huge index
// through the cast.
std::int32_t EmployeeDataRepoImp::ReadHireCost(std::int32_t employeeCount) {
  return _employeeDataSO->HiringCost()[static_cast<std::size_t>(employeeCount)];
}

std::int32_t EmployeeDataRepoImp::ReadPay(std::int32_t employeeLevel) {
  return _employeeDataSO->Pay()[static_cast<std::size_t>(employeeLevel)];
}

std::int32_t EmployeeDataRepoImp::ReadUpgradeCost(std::int32_t employeeLevel) {
  return _employeeDataSO->UpgradeCost()[static_cast<std::size_t>(employeeLevel)];
}

}  // namespace EmployeeDataGiver::domain::repository
