/*
 * Clamps the profile's floor to the nearest valid index and logs the change; a floor already in
 * range is left untouched.
 */
#include "game/office/OfficeFloorRange.h"

#include <algorithm>
#include <cstdint>

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "game/domain/Profile.h"

void OfficeFloorRange::BringIntoRange(Profile& profile, std::size_t floorCount, engine::Log& log) {
  // Without floors, top would be -1 and the clamp bounds would be reversed, which is undefined.
  if (floorCount == 0) return;
  const std::int64_t stored = profile.OfficeFloor();
  const std::int64_t top = static_cast<std::int64_t>(floorCount) - 1;
  if (stored >= 0 && stored <= top) return;
  // With three floors, 7 becomes 2 and -1 becomes 0.
  const std::int64_t floor = std::clamp<std::int64_t>(stored, 0, top);
  log.Info("The stored office floor " + engine::FormatInt(stored) + " is not one of the office's " +
           engine::FormatInt(static_cast<std::int64_t>(floorCount)) + " floors; the office opens on floor " +
           engine::FormatInt(floor));
  profile.SetOfficeFloor(static_cast<std::int32_t>(floor));
}
