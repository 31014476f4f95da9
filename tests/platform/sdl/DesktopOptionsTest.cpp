#include "platform/sdl/DesktopOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::optional<platform::DesktopOptions> Parse(std::vector<const char*> arguments, std::string& error) {
  return platform::DesktopOptions::Parse(arguments, error);
}

TEST(DesktopOptionsTest, ReadsEveryOption) {
  std::string error;
  const auto options = Parse({"--store=/tmp/s.json", "--screenshot", "out.png", "--frames", "12", "--import",
                              "--save.json", "--dev", "--verbose", "-h", "--version"},
                             error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->storePath, "/tmp/s.json");
  // A value that looks like an option is still the value, as getopt_long has it.
  EXPECT_EQ(options->importPath, "--save.json");
  EXPECT_EQ(options->screenshotPath, "out.png");
  EXPECT_EQ(options->frames, 12);
  EXPECT_TRUE(options->developer);
  EXPECT_TRUE(options->verbose);
  EXPECT_TRUE(options->help);
  EXPECT_TRUE(options->version);

  const auto plain = Parse({}, error);
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->storePath.empty());
  EXPECT_TRUE(plain->screenshotPath.empty());
  EXPECT_TRUE(plain->importPath.empty());
  EXPECT_EQ(plain->frames, 1);
  EXPECT_FALSE(plain->developer);
  EXPECT_FALSE(plain->verbose || plain->help || plain->version);
}

TEST(DesktopOptionsTest, RefusesMistakesSayingWhat) {
  struct Case {
    std::vector<const char*> arguments;
    const char* error;
  };
  const Case cases[] = {
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
      {{"--store"}, "--store needs a value"},
      {{"--store", ""}, "--store needs a path"},
      {{"--import="}, "--import needs a path"},
      {{"--", "save.json"}, "unexpected argument \"save.json\""},
      {{"--screenshot", "a.png", "--frames"}, "--frames needs a value"},
      {{"--screenshot", "a.png", "--frames", "0"}, "--frames needs a whole number of at least 1, not \"0\""},
      {{"--screenshot", "a.png", "--frames", "3x"}, "--frames needs a whole number of at least 1, not \"3x\""},
      {{"--screenshot", "a.png", "--frames", "-2"}, "--frames needs a whole number of at least 1, not \"-2\""},
      {{"--frames", "3"}, "--frames goes with --screenshot"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.arguments, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
