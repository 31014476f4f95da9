#include "platform/posix/StandardStreamsLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using namespace std::chrono;

// Runs the test's body in a fixed time zone, and puts the process's back.
class InZone {
 public:
  explicit InZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) _old = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~InZone() {
    if (_old)
      ::setenv("TZ", _old->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> _old;
};

// 2027-01-04 10:55:01.007 UTC.
const system_clock::time_point kMoment = system_clock::from_time_t(1799060101) + milliseconds(7);

TEST(StandardStreamsLogTest, AFileLineStartsWithItsLocalTimeAndLevel) {
  const struct {
    const char* zone;
    engine::LogLevel level;
    const char* line;
  } cases[] = {
      {"UTC0", engine::LogLevel::Info, "2027-01-04T10:55:01.007+00:00 INFO deskwork: first frame drawn"},
      {"<+02>-2", engine::LogLevel::Warning, "2027-01-04T12:55:01.007+02:00 WARNING deskwork: first frame drawn"},
      // An offset that is not whole hours, west of UTC, across midnight.
      {"<-1130>11:30", engine::LogLevel::Error, "2027-01-03T23:25:01.007-11:30 ERROR deskwork: first frame drawn"},
  };
  for (const auto& c : cases) {
    const InZone zone(c.zone);
    EXPECT_EQ(platform::LogFileLine(c.level, "deskwork: first frame drawn", kMoment), c.line);
  }
}

}  // namespace
