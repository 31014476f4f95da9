#pragma once
#include "engine/Component.h"

namespace engine {
class Container;
}

namespace MiniModule::MoraleTimerSectionCalculator {

class MoraleTimerSectionCalculatorDataSO;

// The module's own scope: registers the morale section timing and its data set.
class MoraleTimerSectionCalculatorConfig : public engine::Component {
 public:
  void Configure(engine::Container& container);

  // Scene data: the module's data set.
  MoraleTimerSectionCalculatorDataSO* _dataSO = nullptr;
};

}  // namespace MiniModule::MoraleTimerSectionCalculator
