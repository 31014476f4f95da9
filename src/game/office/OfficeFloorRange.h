#pragma once
#include <cstddef>

namespace engine {
class Log;
}
class Profile;

// The stored office floor indexes the scene's floor tables. A damaged or
// hand-edited save can hold a floor the scene does not have: it is brought
// back to the nearest floor there is, with a log line, before anything
// indexes with it. Both the office and the desks check at start-up, since
// either may be the first to read it.
class OfficeFloorRange {
 public:
  static void BringIntoRange(Profile& profile, std::size_t floorCount, engine::Log& log);
};
