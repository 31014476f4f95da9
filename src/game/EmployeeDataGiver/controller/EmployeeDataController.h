#pragma once
#include <cstdint>

namespace EmployeeDataGiver::controller {

// What employees cost: upgrades, pay and hires, in coins.
class EmployeeDataController {
 public:
  virtual ~EmployeeDataController() = default;
  virtual std::int32_t GetUpgradeCost(std::int32_t employeeLevel) = 0;
  virtual std::int32_t GetPay(std::int32_t employeeLevel) = 0;
  virtual std::int32_t GetHireCost(std::int32_t employeeCount) = 0;
};

}  // namespace EmployeeDataGiver::controller
