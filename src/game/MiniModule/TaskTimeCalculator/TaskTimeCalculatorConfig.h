#pragma once
#include "engine/Component.h"

namespace engine {
class Container;
}

namespace MiniModule::TaskTimeCalculator {

class TaskTimeCalculatorDataSO;

// The module's own scope: registers the task-time rule and its data set, so
// the rule can be built without the game's composition root.
class TaskTimeCalculatorConfig : public engine::Component {
 public:
  void Configure(engine::Container& container);

  // Scene data: the module's data set.
  TaskTimeCalculatorDataSO* _dataSO = nullptr;
};

}  // namespace MiniModule::TaskTimeCalculator
