#pragma once
#include "engine/Component.h"

namespace engine {
class Container;
}

// The staff list's own scope: registers the staff list alone.
class StaffListConfig : public engine::Component {
 public:
  void Configure(engine::Container& container);
};
