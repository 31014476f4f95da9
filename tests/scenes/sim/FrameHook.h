#pragma once
#include <functional>
#include <utility>

#include "engine/Component.h"

namespace scenes::sim {

// Calls a function once a frame, after the frame's updates: the test scene's
// watchers (keys, pinches, a falling body, particles) are such functions.
class FrameHook : public engine::Component {
 public:
  explicit FrameHook(std::function<void()> everyFrame) : _everyFrame(std::move(everyFrame)) {}

 protected:
  void LateUpdate() override { _everyFrame(); }

 private:
  std::function<void()> _everyFrame;
};

}  // namespace scenes::sim
