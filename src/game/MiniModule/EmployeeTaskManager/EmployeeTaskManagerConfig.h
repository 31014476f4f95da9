#pragma once
#include "engine/Component.h"

namespace engine {
class Container;
}

namespace MiniModule::EmployeeTaskManager {

class EmployeeTaskManagerDataSO;

// The module's own scope: puts a new work timer on a new object of this
// scope's scene and registers it with its data set.
class EmployeeTaskManagerConfig : public engine::Component {
 public:
  void Configure(engine::Container& container);

  // Scene data: the module's data set.
  EmployeeTaskManagerDataSO* _dataSO = nullptr;
};

}  // namespace MiniModule::EmployeeTaskManager
