#pragma once
#include <memory>

#include "engine/Component.h"

namespace platform {

// The attribution client's presence in the scene: the client runs only while
// this component lives.
class AttributionClientComponent : public engine::Component {
 public:
  AttributionClientComponent() : _alive(std::make_shared<bool>(true)) {}

  // Expires when the component is destroyed.
  std::weak_ptr<const bool> Alive() const { return _alive; }

 private:
  std::shared_ptr<const bool> _alive;
};

}  // namespace platform
