/*
 * Checks that a file is looked up from the running program's own folder: a missing one gives
 * nullopt and no log line, a present one gives its text and one line with its full path.
 */
#include "platform/posix/ProgramData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(ProgramDataTest, AFileBesideTheProgramIsReadAndAMissingOneIsNoMatter) {
  engine::CapturedLog log;
  EXPECT_EQ(platform::ReadBesideProgram("data/no-such-file.json", log), std::nullopt);
  EXPECT_TRUE(log.Lines().empty());

  // Beside this test program, for the length of the test.
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "data";
  fs::create_directories(folder);
  const fs::path file = folder / "program-data-test.json";
  std::ofstream(file) << "{\"OfficeDataSO\": {}}";
  const std::optional<std::string> text = platform::ReadBesideProgram("data/program-data-test.json", log);
  // Removed before the checks, so the file is gone even when one of them fails.
  fs::remove(file);
  EXPECT_EQ(text, "{\"OfficeDataSO\": {}}");
  EXPECT_THAT(log.Texts(), testing::ElementsAre("Read " + file.string()));
}
