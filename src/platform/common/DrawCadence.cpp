#include "platform/common/DrawCadence.h"

namespace platform {
namespace {

// A 60 Hz screen's frames come a hair early or late: a frame due within a
// quarter of a 60 Hz frame of the mark is due, or every other frame would
// slip to every third.
constexpr double kSlackSeconds = 0.25 / 60.0;

}  // namespace

bool DrawCadence::Due(double nowSeconds, bool fullRate) {
  const bool due = fullRate || !_drawn || nowSeconds - _lastDrawn >= kCalmSeconds - kSlackSeconds;
  if (due) {
    _lastDrawn = nowSeconds;
    _drawn = true;
  }
  return due;
}

}  // namespace platform
