#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace MiniModule::OfficeDataGiver {

// The cost of the office upgrade at each office level.
class OfficeDataSO {
 public:
  OfficeDataSO() = default;
  // Replaces the default table as a whole, so its length decides which levels may be asked for.
  explicit OfficeDataSO(std::vector<std::int32_t> upgradeCosts) : _upgradeCosts(std::move(upgradeCosts)) {}

  const std::vector<std::int32_t>& UpgradeCosts() const { return _upgradeCosts; }

 private:
  std::vector<std::int32_t> _upgradeCosts{0,     50,    150,   300,   700,   1500,   4000,   8000,   10000,  13000,
                                          18000, 25000, 40000, 65000, 90000, 110000, 130000, 150000, 200000, 250000};
};

}  // namespace MiniModule::OfficeDataGiver
