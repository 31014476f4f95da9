#pragma once

namespace engine {

// Implemented by components that react to a tap on their object's collider:
// a touch (or the mouse acting as one) that began on the collider and was
// released on it. Add it next to Component as a second base:
//   class Desk : public engine::Component, public engine::ColliderTapHandler
class ColliderTapHandler {
 public:
  virtual ~ColliderTapHandler() = default;
  virtual void OnTapReleased() = 0;
};

}  // namespace engine
