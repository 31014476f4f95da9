#pragma once
#include <glm/vec2.hpp>

#include "engine/Input.h"

namespace platform {

// The mouse wheel as a two-finger pinch around the mouse, so that the
// game's pinch zoom serves a mouse user: fingers 1 and 2 touch down either
// side of the pointer, spread apart (wheel away from the user) or close in
// over a few frames, and lift. Further notches during a gesture extend it.
class WheelPinch {
 public:
  // pixelScale: drawable pixels per window point, so that the gesture spans
  // the same distance on a high-DPI screen.
  explicit WheelPinch(float pixelScale = 1.0f) : _pixelScale(pixelScale) {}
  void SetPixelScale(float pixelScale) { _pixelScale = pixelScale; }

  // notches > 0: away from the user (zoom in, the fingers spread).
  void Wheel(glm::vec2 centerPixels, float notches);
  // Feeds this frame's finger events; call once before each frame.
  void Step(engine::Input& input);
  bool IsActive() const { return _phase != Phase::Idle; }

  static constexpr int kFirstFinger = 1;
  static constexpr int kSecondFinger = 2;
  static constexpr float kHalfSpan = 100.0f;  // window points from the pointer
  static constexpr float kSpreadPerNotch = 1.15f;
  static constexpr int kMoveFrames = 4;

 private:
  enum class Phase { Idle, Touching, Moving, Lifting };
  void Place(engine::Input& input, bool down);

  float _pixelScale;
  Phase _phase = Phase::Idle;
  glm::vec2 _center{0.0f};
  float _half = 0.0f;    // current half distance between the fingers, pixels
  float _target = 0.0f;  // where the gesture is heading
  int _framesLeft = 0;
  float _pending = 0.0f;  // notches that came while the fingers lifted
  glm::vec2 _pendingCenter{0.0f};
};

}  // namespace platform
