/*
 * Declares the use case that stands between the controller and the repository; its reads all go
 * through the one repository pointer that Inject fills.
 */
#pragma once
#include <cstdint>

#include "game/EmployeeDataGiver/domain/usecase/DataAssetReader.h"

namespace engine {
class Container;
}

namespace EmployeeDataGiver::domain::repository {
class EmployeeDataGiverRepo;
}

namespace EmployeeDataGiver::domain::usecase {

// Forwards every read to the repository unchanged.
class DataAssetReaderImp : public DataAssetReader {
 public:
  void Inject(engine::Container& container);

  std::int32_t ReadHireCost(std::int32_t employeeCount) override;
  std::int32_t ReadPay(std::int32_t employeeLevel) override;
  std::int32_t ReadUpgradeCost(std::int32_t employeeLevel) override;

 private:
  // Not owned: it refers to the object the container resolved, and is null until Inject.
  repository::EmployeeDataGiverRepo* _employeeDataRepo = nullptr;
};

}  // namespace EmployeeDataGiver::domain::usecase
