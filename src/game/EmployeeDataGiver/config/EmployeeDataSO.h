#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace EmployeeDataGiver::config {

// Employee pay, upgrade and hire costs in coins.
class EmployeeDataSO {
 public:
  EmployeeDataSO() = default;
  EmployeeDataSO(std::vector<std::int32_t> pay, std::vector<std::int32_t> upgradeCost,
                 std::vector<std::int32_t> hiringCost)
      : _pay(std::move(pay)), _upgradeCost(std::move(upgradeCost)), _hiringCost(std::move(hiringCost)) {}

  // By employee level.
  const std::vector<std::int32_t>& Pay() const { return _pay; }
  // By employee level: the cost of raising an employee from that level.
  const std::vector<std::int32_t>& UpgradeCost() const { return _upgradeCost; }
  // By employee count.
  const std::vector<std::int32_t>& HiringCost() const { return _hiringCost; }

 private:
  std::vector<std::int32_t> _pay{5, 10, 15, 20, 25, 30, 35, 40, 50};
  std::vector<std::int32_t> _upgradeCost{200, 500, 1500, 3000, 5000, 8000, 13000, 25000, 40000};
  std::vector<std::int32_t> _hiringCost{0, 100, 1000, 5000, 10000, 20000, 40000, 80000, 100000};
};

}  // namespace EmployeeDataGiver::config
