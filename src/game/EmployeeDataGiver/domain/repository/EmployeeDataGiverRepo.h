#pragma once
#include <cstdint>

namespace EmployeeDataGiver::domain::repository {

// The one layer that touches the employee-economy data set.
class EmployeeDataGiverRepo {
 public:
  virtual ~EmployeeDataGiverRepo() = default;
  virtual std::int32_t ReadHireCost(std::int32_t employeeCount) = 0;
  virtual std::int32_t ReadPay(std::int32_t employeeLevel) = 0;
  virtual std::int32_t ReadUpgradeCost(std::int32_t employeeLevel) = 0;
};

}  // namespace EmployeeDataGiver::domain::repository
