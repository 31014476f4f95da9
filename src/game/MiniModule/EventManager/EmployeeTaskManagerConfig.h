#pragma once
#include "engine/Component.h"

namespace engine {
class Container;
}

namespace MiniModule::EventManager {

// The event module's scope. The module has nothing to offer, so it registers nothing.
class EmployeeTaskManagerConfig : public engine::Component {
 public:
  void Configure(engine::Container&) {}
};

}  // namespace MiniModule::EventManager
