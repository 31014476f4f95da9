#include "platform/common/WheelPinch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

void WheelPinch::Wheel(glm::vec2 centerPixels, float notches) {
  if (notches == 0.0f || !std::isfinite(notches)) return;
  if (_phase == Phase::Lifting) {
    // The fingers are leaving this frame: the next gesture follows.
    _pending += notches;
    _pendingCenter = centerPixels;
    return;
  }
  const float start = kHalfSpan * _pixelScale;
  if (_phase == Phase::Idle) {
    _phase = Phase::Touching;
    _center = centerPixels;
    _half = start;
    _target = start;
  }
  // Keep both fingers on a sensible span, however fast the wheel spins.
  _target = std::clamp(_target * std::pow(kSpreadPerNotch, notches), start * 0.25f, start * 4.0f);
  _framesLeft = kMoveFrames;
}

void WheelPinch::Place(engine::Input& input, bool down) {
  const glm::vec2 first = _center - glm::vec2(_half, 0.0f);
  const glm::vec2 second = _center + glm::vec2(_half, 0.0f);
  if (down) {
    input.FingerDown(kFirstFinger, first);
    input.FingerDown(kSecondFinger, second);
  } else {
    input.FingerMoved(kFirstFinger, first);
    input.FingerMoved(kSecondFinger, second);
  }
}

void WheelPinch::Step(engine::Input& input) {
  switch (_phase) {
    case Phase::Idle: return;
    case Phase::Touching:
      Place(input, true);
      _phase = Phase::Moving;
      return;
    case Phase::Moving:
      // An even share of what is left of the way each frame.
      _half += (_target - _half) / static_cast<float>(_framesLeft);
      Place(input, false);
      if (--_framesLeft == 0) _phase = Phase::Lifting;
      return;
    case Phase::Lifting:
      input.FingerUp(kFirstFinger, _center - glm::vec2(_half, 0.0f));
      input.FingerUp(kSecondFinger, _center + glm::vec2(_half, 0.0f));
      _phase = Phase::Idle;
      if (_pending != 0.0f) Wheel(_pendingCenter, std::exchange(_pending, 0.0f));
      return;
  }
}

}  // namespace platform
