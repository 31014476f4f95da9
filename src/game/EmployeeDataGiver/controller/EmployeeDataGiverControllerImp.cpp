/*
 * Answers the game's cost questions by passing the level or count to the use case and returning
 * its number. Inject must run before the first question, since the reader pointer is null until
 * then.
 */
#include "game/EmployeeDataGiver/controller/EmployeeDataGiverControllerImp.h"

#include "engine/Container.h"
#include "game/EmployeeDataGiver/domain/usecase/DataAssetReader.h"

namespace EmployeeDataGiver::controller {

void EmployeeDataGiverControllerImp::Inject(engine::Container& container) {
  _dataAssetReader = &container.Resolve<domain::usecase::DataAssetReader>();
}

std::int32_t EmployeeDataGiverControllerImp::GetUpgradeCost(std::int32_t employeeLevel) {
  return _dataAssetReader->ReadUpgradeCost(employeeLevel);
}

// With the default table, level 2 pays 15. The level is not checked on its way down to the table.
std::int32_t EmployeeDataGiverControllerImp::GetPay(std::int32_t employeeLevel) {
  return _dataAssetReader->ReadPay(employeeLevel);
}

std::int32_t EmployeeDataGiverControllerImp::GetHireCost(std::int32_t employeeCount) {
  return _dataAssetReader->ReadHireCost(employeeCount);
}

}  // namespace EmployeeDataGiver::controller
