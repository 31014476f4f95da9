#pragma once
#include <cstdint>

#include "engine/DateTime.h"

namespace engine {

// The device's local clock and time zone. Replaceable: tests and the
// simulator use ManualClock.
class LocalClock {
 public:
  virtual ~LocalClock() = default;
  // The current local time (kind Local, with its offset).
  virtual DateTime Now() const = 0;
  // The local zone's offset from UTC, in minutes, at a UTC instant (ticks).
  virtual int UtcOffsetMinutesAt(std::int64_t utcTicks) const = 0;

  // A UTC instant expressed as local time.
  DateTime ToLocal(std::int64_t utcTicks) const;
};

// A clock that stands still until told to move, in a zone with a fixed offset.
class ManualClock : public LocalClock {
 public:
  explicit ManualClock(DateTime now, int offsetMinutes = 0) : _offsetMinutes(offsetMinutes) { Set(now); }
  DateTime Now() const override { return _now; }
  int UtcOffsetMinutesAt(std::int64_t) const override { return _offsetMinutes; }
  // Sets the local wall-clock time.
  void Set(DateTime localTime) { _now = DateTime(localTime.Ticks(), DateTimeKind::Local, _offsetMinutes); }
  void Advance(double seconds);

 private:
  int _offsetMinutes;
  DateTime _now;
};

}  // namespace engine
