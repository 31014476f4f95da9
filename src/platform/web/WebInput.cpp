#include "platform/web/WebInput.h"

#include <algorithm>
#include <cctype>

#include <emscripten/emscripten.h>

namespace {

// Keys typed into the page belong to the page: a text field or a button of
// the page in focus, or one of its dialogs open (its own Escape closes it).
// clang-format off
EM_JS(int, deskwork_page_has_keys, (), {
  if (document.querySelector("dialog[open]")) return 1;
  const focused = document.activeElement;
  if (!focused || focused === document.body || focused.tagName === "CANVAS") return 0;
  return focused.isContentEditable || ["INPUT", "TEXTAREA", "SELECT", "BUTTON"].includes(focused.tagName) ? 1 : 0;
});
// clang-format on

}  // namespace

namespace platform {
namespace {

// Pixels a browser scrolls for one wheel notch, and lines for one.
constexpr double kPixelsPerNotch = 100.0;
constexpr double kLinesPerNotch = 3.0;

glm::vec2 Point(long x, long y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

WebInput::WebInput(engine::Input& input, std::string canvasSelector, std::function<void()> onGesture)
    : _input(&input), _selector(std::move(canvasSelector)), _onGesture(std::move(onGesture)) {
  Listen(true);
}

WebInput::~WebInput() { Listen(false); }

// A null callback takes a handler off again, so one list serves both the constructor and the
// destructor. The browser keeps `this` as a plain pointer: a handler left behind would be called
// on a destroyed object.
void WebInput::Listen(bool on) {
  const char* canvas = _selector.c_str();
  const auto touch = on ? &WebInput::OnTouch : nullptr;
  const auto mouse = on ? &WebInput::OnMouse : nullptr;
  const auto key = on ? &WebInput::OnKey : nullptr;
  emscripten_set_touchstart_callback(canvas, this, EM_FALSE, touch);
  emscripten_set_touchmove_callback(canvas, this, EM_FALSE, touch);
  emscripten_set_touchend_callback(canvas, this, EM_FALSE, touch);
  emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, touch);
  emscripten_set_mousedown_callback(canvas, this, EM_FALSE, mouse);
  emscripten_set_mousemove_callback(canvas, this, EM_FALSE, mouse);
  emscripten_set_mouseup_callback(canvas, this, EM_FALSE, mouse);
  emscripten_set_mouseleave_callback(canvas, this, EM_FALSE, mouse);
  emscripten_set_wheel_callback(canvas, this, EM_FALSE, on ? &WebInput::OnWheel : nullptr);
  // Keys are heard on the window, because a canvas gets key events only while it has the focus.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, key);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, key);
}

void WebInput::SetSizes(glm::vec2 cssSize, glm::ivec2 pixelSize) {
  _mouse.SetSizes(cssSize, glm::vec2(pixelSize));
  // Backing-store pixels per CSS pixel: a canvas 400 wide in CSS and 800 in pixels gives 2. A
  // width of zero gives 1 instead of a division by zero.
  _wheel.SetPixelScale(cssSize.x > 0.0f ? static_cast<float>(pixelSize.x) / cssSize.x : 1.0f);
}

void WebInput::Step() { _wheel.Step(*_input); }

void WebInput::CancelAll() {
  // Once the map is empty, a late move or end of one of these touches finds no entry in Touch and
  // is ignored.
  for (const auto& [identifier, finger] : _touchFingers) _input->FingerCancelled(finger);
  _touchFingers.clear();
  _mouse.Cancel(*_input);
}

// Takes the lowest free number from kFirstTouchFinger up: with 10 and 12 in use, the next touch
// gets 11. The entry is stored here, so the caller must have erased an older one for the same
// identifier.
int WebInput::NewFinger(long identifier) {
  const auto taken = [this](int finger) {
    return std::any_of(_touchFingers.begin(), _touchFingers.end(),
                       [finger](const auto& entry) { return entry.second == finger; });
  };
  int finger = kFirstTouchFinger;
  while (taken(finger)) ++finger;
  _touchFingers[identifier] = finger;
  return finger;
}

void WebInput::Touch(int type, const EmscriptenTouchPoint& point) {
  const glm::vec2 position = _mouse.ToPixels(Point(point.targetX, point.targetY));
  const auto known = _touchFingers.find(point.identifier);
  switch (type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
      // A touch the browser never ended (it left the page meanwhile) ends first.
      if (known != _touchFingers.end()) {
        _input->FingerUp(known->second, position);
        _touchFingers.erase(known);
      }
      // The number erased above is free again, so the restarted touch may get the same finger.
      _input->FingerDown(NewFinger(point.identifier), position);
      break;
    case EMSCRIPTEN_EVENT_TOUCHMOVE:
      if (known != _touchFingers.end()) _input->FingerMoved(known->second, position);
      break;
    case EMSCRIPTEN_EVENT_TOUCHEND:
      if (known == _touchFingers.end()) break;
      _input->FingerUp(known->second, position);
      _touchFingers.erase(known);
      break;
    case EMSCRIPTEN_EVENT_TOUCHCANCEL:
      if (known == _touchFingers.end()) break;
      _input->FingerCancelled(known->second);
      _touchFingers.erase(known);
      break;
    default: break;
  }
}

EM_BOOL WebInput::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
  auto* input = static_cast<WebInput*>(self);
  // The list also holds touches that merely rest on the screen. Without the isChanged test,
  // lifting one finger would end the others too.
  for (int i = 0; i < event->numTouches; ++i)
    if (event->touches[i].isChanged) input->Touch(type, event->touches[i]);
  // The callback must run inside the event handler, as browsers tie permission for sound to it. A
  // cancelled touch does not count as a gesture.
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) input->_onGesture();
  return EM_TRUE;
}

EM_BOOL WebInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto* input = static_cast<WebInput*>(self);
  const glm::vec2 point = Point(event->targetX, event->targetY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (event->button == 0) input->_mouse.Pressed(*input->_input, point);
      break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE: input->_mouse.Moved(*input->_input, point); break;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (event->button == 0) input->_mouse.Released(*input->_input, point);
      // Any button's release counts as a gesture, though only button 0 acts as the finger.
      input->_onGesture();
      break;
    // A drag that leaves the canvas is let go of, as a lost window is on the desktop.
    case EMSCRIPTEN_EVENT_MOUSELEAVE: input->_mouse.Cancel(*input->_input); break;
    default: break;
  }
  return EM_FALSE;
}

EM_BOOL WebInput::OnWheel(int, const EmscriptenWheelEvent* event, void* self) {
  auto* input = static_cast<WebInput*>(self);
  // A pinch while the button drags would be a third finger: skip it.
  if (input->_mouse.IsDown()) return EM_TRUE;
  double notches = -event->deltaY;  // up, away from the user, zooms in
  // The unit of the delta depends on browser and device. A deltaY of -200 in pixel mode and one of
  // -6 in line mode both come to 2 notches.
  switch (event->deltaMode) {
    case DOM_DELTA_PIXEL: notches /= kPixelsPerNotch; break;
    case DOM_DELTA_LINE: notches /= kLinesPerNotch; break;
    default: break;  // pages: one a notch
  }
  const glm::vec2 at = input->_mouse.ToPixels(Point(event->mouse.targetX, event->mouse.targetY));
  input->_wheel.Wheel(at, static_cast<float>(notches));
  // The page itself never scrolls or zooms.
  return EM_TRUE;
}

EM_BOOL WebInput::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
  auto* input = static_cast<WebInput*>(self);
  if (type == EMSCRIPTEN_EVENT_KEYUP) {
    input->_onGesture();
    return EM_FALSE;
  }
  if (event->repeat || deskwork_page_has_keys()) return EM_FALSE;
  std::string name = event->key;
  // Letters by their capital, as the desktop names them; other keys by the
  // browser's name ("Escape", "Enter"), the space bar as "Space".
  if (name == " ") name = "Space";
  if (name.size() == 1) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (!name.empty()) input->_input->KeyPressed(name);
  // The browser's own shortcuts keep working.
  return EM_FALSE;
}

}  // namespace platform
