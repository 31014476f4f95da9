#pragma once
#include <glm/vec2.hpp>

#include "engine/Input.h"

namespace platform {

// The mouse as finger 0, so the game's touch code serves a mouse user.
// Mouse positions arrive in window points with the origin at the top left;
// the scene works in drawable pixels with the origin at the bottom left,
// and on a high-DPI screen there are more pixels than points.
class MouseTouch {
 public:
  // Window size in points and drawable size in pixels.
  void SetSizes(glm::vec2 windowPoints, glm::vec2 drawablePixels);
  glm::vec2 ToPixels(glm::vec2 windowPoint) const;

  void Pressed(engine::Input& input, glm::vec2 windowPoint);
  void Moved(engine::Input& input, glm::vec2 windowPoint);
  void Released(engine::Input& input, glm::vec2 windowPoint);
  // The window lost the mouse in the middle of a press.
  void Cancel(engine::Input& input);
  bool IsDown() const { return _down; }

  static constexpr int kFinger = 0;

 private:
  glm::vec2 _scale{1.0f};
  float _drawableHeight = 0.0f;
  bool _down = false;
};

}  // namespace platform
