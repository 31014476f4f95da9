#pragma once
#include "engine/Component.h"

namespace engine {
class Container;
}

namespace MiniModule::TaskDataGiver {

class TaskDataSO;

// The module's own scope: registers the income table and its data set. The
// game scene does not use it; the random source comes from the enclosing set-up.
class TaskDataGiverConfig : public engine::Component {
 public:
  void Configure(engine::Container& container);

  // Scene data: the module's data set.
  TaskDataSO* _taskDataSO = nullptr;
};

}  // namespace MiniModule::TaskDataGiver
