#include "game/EmployeeDataGiver/domain/usecase/DataAssetReaderImp.h"

#include "engine/Container.h"
#include "game/EmployeeDataGiver/domain/repository/EmployeeDataGiverRepo.h"

namespace EmployeeDataGiver::domain::usecase {

void DataAssetReaderImp::Inject(engine::Container& container) {
  _employeeDataRepo = &container.Resolve<repository::EmployeeDataGiverRepo>();
}

std::int32_t DataAssetReaderImp::ReadHireCost(std::int32_t employeeCount) {
  return _employeeDataRepo->ReadHireCost(employeeCount);
}

std::int32_t DataAssetReaderImp::ReadPay(std::int32_t employeeLevel) {
  return _employeeDataRepo->ReadPay(employeeLevel);
}

std::int32_t DataAssetReaderImp::ReadUpgradeCost(std::int32_t employeeLevel) {
  return _employeeDataRepo->ReadUpgradeCost(employeeLevel);
}

}  // namespace EmployeeDataGiver::domain::usecase
