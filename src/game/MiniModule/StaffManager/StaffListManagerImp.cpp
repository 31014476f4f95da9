#include "game/MiniModule/StaffManager/StaffListManagerImp.h"

namespace MiniModule::StaffManager {

std::int32_t StaffListManagerImp::GetHighestEmployeeLevel() {
  // The roster fills the list before anyone asks; an empty one must still not
  // read past its end.
  if (!_employees || _employees->empty()) return 0;
  std::int32_t highest = _employees->front()->Level();
  for (const auto& employee : *_employees)
    if (employee->Level() > highest) highest = employee->Level();
  return highest;
}

std::int32_t StaffListManagerImp::GetEmployeeCount() {
  return _employees ? static_cast<std::int32_t>(_employees->size()) : 0;
}

}  // namespace MiniModule::StaffManager
