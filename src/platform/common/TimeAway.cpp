#include "platform/common/TimeAway.h"

#include <utility>

namespace platform {

void TimeAway::Left() {
  if (!_left) _left = _clock->Now();
}

bool TimeAway::CameBackAfterLongAbsence() {
  const std::optional<engine::DateTime> left = std::exchange(_left, std::nullopt);
  return left && (_clock->Now() - *left).TotalSeconds() >= kLongAbsenceSeconds;
}

}  // namespace platform
