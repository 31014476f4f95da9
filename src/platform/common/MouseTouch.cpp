/*
 * Turns mouse events into the touch events of one finger, with _down remembering whether that
 * finger is on the screen. SetSizes has to run before the first event and again after a resize,
 * because each position is scaled and flipped with the sizes it stored.
 */
#include "platform/common/MouseTouch.h"

#include <glm/common.hpp>

namespace platform {

void MouseTouch::SetSizes(glm::vec2 windowPoints, glm::vec2 drawablePixels) {
  // A window of zero size is divided by 1 instead of 0. An 800x600 window with 1600x1200 pixels
  // gives a scale of 2, and ToPixels turns (100, 50) into (200, 1100).
  _scale = drawablePixels / glm::max(windowPoints, glm::vec2(1.0f));
  _drawableHeight = drawablePixels.y;
}

glm::vec2 MouseTouch::ToPixels(glm::vec2 windowPoint) const {
  const glm::vec2 pixels = windowPoint * _scale;
  return {pixels.x, _drawableHeight - pixels.y};
}

void MouseTouch::Pressed(engine::Input& input, glm::vec2 windowPoint) {
  const glm::vec2 position = ToPixels(windowPoint);
  input.MouseMoved(position);
  // A press without its release (it happened outside the window) ends first.
  if (_down) input.FingerUp(kFinger, position);
  input.FingerDown(kFinger, position);
  _down = true;
}

void MouseTouch::Moved(engine::Input& input, glm::vec2 windowPoint) {
  const glm::vec2 position = ToPixels(windowPoint);
  input.MouseMoved(position);
  if (_down) input.FingerMoved(kFinger, position);
}

void MouseTouch::Released(engine::Input& input, glm::vec2 windowPoint) {
  const glm::vec2 position = ToPixels(windowPoint);
  input.MouseMoved(position);
  // Without a press, or after Cancel, only the mouse moves; no finger is lifted twice.
  if (!_down) return;
  input.FingerUp(kFinger, position);
  _down = false;
}

void MouseTouch::Cancel(engine::Input& input) {
  if (!_down) return;
  input.FingerCancelled(kFinger);
  _down = false;
}

}  // namespace platform
