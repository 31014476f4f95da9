#pragma once
#include <functional>
#include <map>
#include <string>

#include <emscripten/html5.h>
#include <glm/vec2.hpp>

#include "engine/Input.h"
#include "platform/common/MouseTouch.h"
#include "platform/common/WheelPinch.h"

namespace platform {

// The page's input as the game's fingers: every touch on the canvas is a
// finger of its own (several at once, for the camera's pan and pinch), the
// mouse is finger 0 as on the desktop, the wheel is a two-finger pinch, and
// key presses go by name ("W", "Escape"). Event positions are CSS pixels
// from the canvas's top left; the scene wants backing-store pixels from the
// bottom left. Touch handlers take the event, so the browser neither
// scrolls, zooms nor makes mouse events of it.
class WebInput {
 public:
  // `onGesture` runs inside every release of a finger, button or key: the
  // moments a browser lets a page start its sound.
  WebInput(engine::Input& input, std::string canvasSelector, std::function<void()> onGesture);
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  void SetSizes(glm::vec2 cssSize, glm::ivec2 pixelSize);
  // Feeds the wheel's pinch; call once before each frame.
  void Step();
  // The page went out of sight: every finger that is down is cancelled.
  void CancelAll();

  // Browsers number touches freely; the game's fingers for them start here,
  // clear of the mouse (0) and the wheel's two fingers.
  static constexpr int kFirstTouchFinger = 10;

 private:
  // Sets (or, when off, removes) every handler.
  void Listen(bool on);
  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL OnWheel(int type, const EmscriptenWheelEvent* event, void* self);
  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  void Touch(int type, const EmscriptenTouchPoint& point);
  int NewFinger(long identifier);

  engine::Input* _input;
  std::string _selector;
  std::function<void()> _onGesture;
  MouseTouch _mouse;
  WheelPinch _wheel;
  std::map<long, int> _touchFingers;  // browser touch identifier -> game finger
};

}  // namespace platform
