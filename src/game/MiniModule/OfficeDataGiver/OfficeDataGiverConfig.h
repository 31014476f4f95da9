#pragma once
#include "engine/Component.h"

namespace engine {
class Container;
}

namespace MiniModule::OfficeDataGiver {

class OfficeDataSO;

// The module's own scope: registers the office upgrade cost and its data set.
class OfficeDataGiverConfig : public engine::Component {
 public:
  void Configure(engine::Container& container);

  // Scene data: the module's data set.
  OfficeDataSO* _dataSO = nullptr;
};

}  // namespace MiniModule::OfficeDataGiver
