#pragma once
#include <cstdint>

#include "game/EmployeeDataGiver/controller/EmployeeDataController.h"

namespace engine {
class Container;
}

namespace EmployeeDataGiver::domain::usecase {
class DataAssetReader;
}

namespace EmployeeDataGiver::controller {

// The module's face to the game: forwards every question to the use case.
class EmployeeDataGiverControllerImp : public EmployeeDataController {
 public:
  void Inject(engine::Container& container);

  std::int32_t GetUpgradeCost(std::int32_t employeeLevel) override;
  std::int32_t GetPay(std::int32_t employeeLevel) override;
  std::int32_t GetHireCost(std::int32_t employeeCount) override;

 private:
  domain::usecase::DataAssetReader* _dataAssetReader = nullptr;
};

}  // namespace EmployeeDataGiver::controller
