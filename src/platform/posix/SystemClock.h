#pragma once
#include "engine/LocalClock.h"

namespace platform {

// The operating system's clock and local time zone.
class SystemClock : public engine::LocalClock {
 public:
  engine::DateTime Now() const override;
  int UtcOffsetMinutesAt(std::int64_t utcTicks) const override;
};

}  // namespace platform
