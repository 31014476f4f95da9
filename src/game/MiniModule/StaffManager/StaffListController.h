#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/domain/Employee.h"

namespace MiniModule::StaffManager {

// The employee records of all desk slots, in slot order.
class StaffListController {
 public:
  virtual ~StaffListController() = default;
  // The live list, or null while nobody has set one.
  virtual std::vector<std::shared_ptr<Employee>>* Employees() = 0;
  virtual void SetEmployees(std::vector<std::shared_ptr<Employee>> employees) = 0;
  virtual std::int32_t GetHighestEmployeeLevel() = 0;
  virtual std::int32_t GetEmployeeCount() = 0;
};

}  // namespace MiniModule::StaffManager
