#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/MiniModule/StaffManager/StaffListController.h"

namespace MiniModule::StaffManager {

// Holds the records the roster hands over; they are the same objects the
// desk slots and the profile use, so level changes show through.
class StaffListManagerImp : public StaffListController {
 public:
  std::vector<std::shared_ptr<Employee>>* Employees() override { return _employees ? &*_employees : nullptr; }
  void SetEmployees(std::vector<std::shared_ptr<Employee>> employees) override { _employees = std::move(employees); }
  // Every record counts, hired or not. Without records the answer is level 0.
  std::int32_t GetHighestEmployeeLevel() override;
  // One record per desk slot, so this is the number of slots (0 without a list).
  std::int32_t GetEmployeeCount() override;

 private:
  std::optional<std::vector<std::shared_ptr<Employee>>> _employees;
};

}  // namespace MiniModule::StaffManager
