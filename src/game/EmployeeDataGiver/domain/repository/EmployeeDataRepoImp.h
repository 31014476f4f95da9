#pragma once
#include <cstdint>

#include "engine/IInitializable.h"
#include "game/EmployeeDataGiver/domain/repository/EmployeeDataGiverRepo.h"

namespace engine {
class Container;
}

namespace EmployeeDataGiver::config {
class EmployeeDataSO;
class EmployeeDataSOHolder;
}  // namespace EmployeeDataGiver::config

namespace EmployeeDataGiver::domain::repository {

// Answers from the data set it takes out of the holder when the container
// initialises it; a later change of the holder does not reach it.
class EmployeeDataRepoImp : public EmployeeDataGiverRepo, public engine::IInitializable {
 public:
  void Inject(engine::Container& container);
  void Initialize() override;

  // Each indexes its table directly: callers keep within it.
  std::int32_t ReadHireCost(std::int32_t employeeCount) override;
  std::int32_t ReadPay(std::int32_t employeeLevel) override;
  std::int32_t ReadUpgradeCost(std::int32_t employeeLevel) override;

 private:
  config::EmployeeDataSOHolder* _employeeDataSOHolder = nullptr;
  const config::EmployeeDataSO* _employeeDataSO = nullptr;
};

}  // namespace EmployeeDataGiver::domain::repository
