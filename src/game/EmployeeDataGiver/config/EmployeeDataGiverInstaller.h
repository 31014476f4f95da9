#pragma once
#include "engine/Component.h"

namespace engine {
class Container;
}

namespace EmployeeDataGiver::config {

class EmployeeDataSOHolder;

// The module's own scope: registers the three layers and the data set holder.
class EmployeeDataGiverInstaller : public engine::Component {
 public:
  void Configure(engine::Container& container);

  // Scene data: the holder of the module's data set.
  EmployeeDataSOHolder* _employeeDataSOHolder = nullptr;
};

}  // namespace EmployeeDataGiver::config
