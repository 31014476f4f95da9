#include "platform/sdl/HeldLog.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(HeldLogTest, AThreadsLinesWaitInOrderUntilReleasedAndLaterLinesGoStraightThrough) {
  std::vector<engine::LogLine> written;
  const engine::Log::Sink sink = [&written](engine::LogLevel level, std::string_view text) {
    written.push_back({level, std::string(text)});
  };
  engine::Log log(sink);
  platform::HeldLog held;
  std::thread worker([&held] {
    held.Log().Info("store opened");
    held.Log().Error("store damaged; set aside");
  });
  log.Info("window made");
  worker.join();
  EXPECT_EQ(written, (std::vector<engine::LogLine>{{engine::LogLevel::Info, "window made"}}));

  held.Release(sink);
  held.Log().Warning("no sound");
  EXPECT_EQ(written, (std::vector<engine::LogLine>{{engine::LogLevel::Info, "window made"},
                                                   {engine::LogLevel::Info, "store opened"},
                                                   {engine::LogLevel::Error, "store damaged; set aside"},
                                                   {engine::LogLevel::Warning, "no sound"}}));
}

}  // namespace
