#include "engine/Input.h"

#include <algorithm>

namespace engine {

Input::Finger* Input::FindFinger(int fingerId) {
  for (Finger& finger : _fingers)
    if (finger.id == fingerId && !finger.ended) return &finger;
  return nullptr;
}

void Input::FingerDown(int fingerId, glm::vec2 position) {
  if (FindFinger(fingerId)) return;
  _fingers.push_back({fingerId, position, position});
  _pendingMouse = position;
}

void Input::FingerMoved(int fingerId, glm::vec2 position) {
  if (Finger* finger = FindFinger(fingerId)) finger->position = position;
  _pendingMouse = position;
}

void Input::FingerUp(int fingerId, glm::vec2 position) {
  if (Finger* finger = FindFinger(fingerId)) {
    finger->position = position;
    finger->ended = true;
  }
  _pendingMouse = position;
}

void Input::FingerCancelled(int fingerId) {
  if (Finger* finger = FindFinger(fingerId)) {
    finger->ended = true;
    finger->cancelled = true;
  }
}

void Input::BeginFrame() {
  _touches.clear();
  for (Finger& finger : _fingers) {
    Touch touch;
    touch.fingerId = finger.id;
    // A finger that went down and moved on before this frame shows where it
    // went down; the move shows in the next frame. A slow frame thus never
    // turns a press on a card into a press beside it.
    touch.position = finger.began ? finger.lastFramePosition : finger.position;
    touch.deltaPosition = finger.began ? glm::vec2(0.0f) : finger.position - finger.lastFramePosition;
    // A finger that went down and up between two frames still shows as
    // began in one frame and ended in the next.
    finger.reportedEnd = !finger.began && finger.ended;
    if (finger.began) {
      touch.phase = TouchPhase::Began;
    } else if (finger.cancelled) {
      touch.phase = TouchPhase::Cancelled;
    } else if (finger.ended) {
      touch.phase = TouchPhase::Ended;
    } else {
      touch.phase = touch.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    _touches.push_back(touch);
    finger.lastFramePosition = touch.position;
    finger.began = false;
  }
  // A finger reported as ended or cancelled this frame leaves afterwards.
  std::erase_if(_fingers, [](const Finger& finger) { return finger.reportedEnd; });
  _mouse = _pendingMouse;
  _keysDown = std::move(_pendingKeys);
  _pendingKeys.clear();
}

}  // namespace engine
