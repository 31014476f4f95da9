#pragma once
#include "engine/Component.h"

namespace engine {
class Container;
}

// The desk list service's own scope.
class DeskManagerConfig : public engine::Component {
 public:
  void Configure(engine::Container& container);
};
