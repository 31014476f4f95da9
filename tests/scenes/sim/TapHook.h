#pragma once
#include <functional>
#include <utility>

#include "engine/Component.h"
#include "engine/physics/ColliderTapHandler.h"

namespace scenes::sim {

// Calls a function when a tap is released on its object's collider.
class TapHook : public engine::Component, public engine::ColliderTapHandler {
 public:
  explicit TapHook(std::function<void()> onTap) : _onTap(std::move(onTap)) {}
  void OnTapReleased() override { _onTap(); }

 private:
  std::function<void()> _onTap;
};

}  // namespace scenes::sim
