#pragma once
#include "engine/Component.h"

namespace engine {
class Container;
}

namespace MiniModule::TaskGenerationManager {

class TaskGenerationManagerDataSO;

// The module's own scope: registers task generation and its data set. The
// staff list, the random source and the log come from the enclosing set-up.
class TaskGenerationManagerConfig : public engine::Component {
 public:
  void Configure(engine::Container& container);

  // Scene data: the module's data set.
  TaskGenerationManagerDataSO* _dataSO = nullptr;
};

}  // namespace MiniModule::TaskGenerationManager
