#pragma once
#include "engine/Component.h"
#include "game/EmployeeDataGiver/config/EmployeeDataSO.h"

namespace EmployeeDataGiver::config {

// The scene's holder of the employee-economy data set; the repository takes
// the data set from here when the container initialises it.
class EmployeeDataSOHolder : public engine::Component {
 public:
  const config::EmployeeDataSO* EmployeeDataSO() const { return _employeeDataSO; }
  // Scene data, set when the scene is built.
  void SetEmployeeDataSO(const config::EmployeeDataSO& dataSO) { _employeeDataSO = &dataSO; }

 private:
  const config::EmployeeDataSO* _employeeDataSO = nullptr;
};

}  // namespace EmployeeDataGiver::config
