#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen this frame. Positions are in window pixels with
// the origin at the bottom left (y up), as the camera's screen space expects.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};  // movement since the previous frame
};

// The input state of the current frame. The platform feeds raw events
// (fingers down, moved, up; keys) between frames; BeginFrame, the first step
// of every frame, turns them into this frame's touches with their phases.
class Input {
 public:
  // Raw events from the platform backend.
  void FingerDown(int fingerId, glm::vec2 position);
  void FingerMoved(int fingerId, glm::vec2 position);
  void FingerUp(int fingerId, glm::vec2 position);
  void FingerCancelled(int fingerId);
  void MouseMoved(glm::vec2 position) { _pendingMouse = position; }
  void KeyPressed(const std::string& key) { _pendingKeys.insert(key); }

  // Latches the events that arrived since the last frame.
  void BeginFrame();

  int TouchCount() const { return static_cast<int>(_touches.size()); }
  const Touch& GetTouch(int index) const { return _touches.at(static_cast<std::size_t>(index)); }
  const std::vector<Touch>& Touches() const { return _touches; }
  glm::vec2 MousePosition() const { return _mouse; }
  // Keys pressed this frame, by name ("W", "P", "Escape").
  bool GetKeyDown(const std::string& key) const { return _keysDown.count(key) != 0; }

 private:
  struct Finger {
    int id;
    glm::vec2 position;
    glm::vec2 lastFramePosition;
    bool began = true;   // not yet seen by a frame
    bool ended = false;  // released since the last frame
    bool cancelled = false;
    bool reportedEnd = false;  // this frame showed its end
  };
  Finger* FindFinger(int fingerId);

  std::vector<Finger> _fingers;  // in the order they touched down
  std::vector<Touch> _touches;
  glm::vec2 _pendingMouse{0.0f};
  glm::vec2 _mouse{0.0f};
  std::set<std::string> _pendingKeys;
  std::set<std::string> _keysDown;
};

}  // namespace engine
