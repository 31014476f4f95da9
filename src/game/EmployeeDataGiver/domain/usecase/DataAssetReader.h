#pragma once
#include <cstdint>

namespace EmployeeDataGiver::domain::usecase {

// Reads the employee costs for the controller.
class DataAssetReader {
 public:
  virtual ~DataAssetReader() = default;
  virtual std::int32_t ReadHireCost(std::int32_t employeeCount) = 0;
  virtual std::int32_t ReadPay(std::int32_t employeeLevel) = 0;
  virtual std::int32_t ReadUpgradeCost(std::int32_t employeeLevel) = 0;
};

}  // namespace EmployeeDataGiver::domain::usecase
