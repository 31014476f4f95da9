#include "platform/headless/HeadlessServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TemporaryFolder.h"

using platform::headless::HeadlessServices;
using platform::headless::SimOptions;

TEST(HeadlessServicesTest, TheAnalyticsEventsGoToTheGivenOutboxAndNowhereWithout) {
  const TemporaryFolder temporary;
  const std::filesystem::path& folder = temporary.Path();
  const std::filesystem::path outbox = folder / "events.jsonl";

  SimOptions options;
  options.analyticsPath = outbox;
  {
    HeadlessServices services(options, {}, {});
    services.Analytics().Initialize();
    services.Analytics().NewProgressionEvent(engine::ProgressionStatus::Start, "level Main");
  }
  std::ifstream file(outbox);
  std::string line;
  ASSERT_TRUE(std::getline(file, line));
  EXPECT_EQ(line, R"({"event":"progression","status":"start","progression01":"level Main"})");

  options.analyticsPath.reset();
  options.storePath = folder / "preferences.json";
  {
    HeadlessServices services(options, {}, {});
    services.Analytics().Initialize();
    services.Analytics().NewProgressionEvent(engine::ProgressionStatus::Start, "level Main");
  }
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 1u);  // the outbox of the first run, and nothing beside the store
}
