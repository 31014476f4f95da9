/*
 * Checks that the headless services write analytics events to the file named in the options, and
 * to no file when none is named. Both halves share one temporary folder, so the second is judged
 * by counting what the folder holds afterwards.
 */
#include "platform/headless/HeadlessServices.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

using platform::headless::HeadlessServices;
using platform::headless::SimOptions;

TEST(HeadlessServicesTest, TheAnalyticsEventsGoToTheGivenOutboxAndNowhereWithout) {
  std::string pattern = (std::filesystem::temp_directory_path() / "deskwork-sim-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  const std::filesystem::path outbox = folder / "events.jsonl";

  SimOptions options;
  options.analyticsPath = outbox;
  {
    HeadlessServices services(options, {});
    services.Analytics().Initialize();
    services.Analytics().NewProgressionEvent(engine::ProgressionStatus::Start, "level Main");
  }
  // The services are already destroyed here, so the line is read from what they left on disk.
  std::ifstream file(outbox);
  std::string line;
  ASSERT_TRUE(std::getline(file, line));
  EXPECT_EQ(line, R"({"event":"progression","status":"start","progression01":"level Main"})");

  options.analyticsPath.reset();
  // An outbox placed beside the store by default would land in this same folder and raise the
  // count below to 2.
  options.storePath = folder / "preferences.json";
  {
    HeadlessServices services(options, {});
    services.Analytics().Initialize();
    services.Analytics().NewProgressionEvent(engine::ProgressionStatus::Start, "level Main");
  }
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 1u);  // the outbox of the first run, and nothing beside the store
  std::filesystem::remove_all(folder);
}
