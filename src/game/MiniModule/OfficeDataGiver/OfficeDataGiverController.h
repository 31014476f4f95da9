#pragma once
#include <cstdint>

namespace MiniModule::OfficeDataGiver {

// The cost of the office upgrade at an office level.
class OfficeDataGiverController {
 public:
  virtual ~OfficeDataGiverController() = default;
  virtual std::int32_t GetUpgradeCost(std::int32_t officeLevel) = 0;
};

}  // namespace MiniModule::OfficeDataGiver
