#pragma once
#include "engine/LocalClock.h"

namespace platform {

// The browser's clock and the device's time zone, as JavaScript's Date
// sees them.
class BrowserClock : public engine::LocalClock {
 public:
  engine::DateTime Now() const override;
  int UtcOffsetMinutesAt(std::int64_t utcTicks) const override;
};

}  // namespace platform
