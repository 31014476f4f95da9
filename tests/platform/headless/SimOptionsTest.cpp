#include "platform/headless/SimOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::headless::SimOptions;

namespace {

// The arguments start with the first option; there is no program name in front.
std::optional<SimOptions> Parse(const std::vector<const char*>& args, std::string& error) {
  return SimOptions::Parse(args, error);
}

}  // namespace

TEST(SimOptionsTest, DefaultsAndEveryOption) {
  std::string error;
  const std::optional<SimOptions> defaults = Parse({}, error);
  ASSERT_TRUE(defaults) << error;
  EXPECT_FALSE(defaults->storePath || defaults->seconds || defaults->clockStart || defaults->scriptPath ||
               defaults->analyticsPath || defaults->dev || defaults->announce);
  EXPECT_EQ(defaults->fps, 60);
  EXPECT_EQ(defaults->screenSize, glm::ivec2(1080, 1920));

  const std::optional<SimOptions> all =
      Parse({"--store", "s.json", "--seconds=2.5", "--fps", "30", "--seed", "4294967295", "--clock",
             "2024-05-01T09:30:00.25-05:30", "--script", "run.txt", "--analytics", "events.jsonl", "--dev",
             "--size=390x844", "--announce"},
            error);
  ASSERT_TRUE(all) << error;
  EXPECT_EQ(all->storePath, "s.json");
  EXPECT_EQ(all->seconds, 2.5);
  EXPECT_EQ(all->fps, 30);
  EXPECT_EQ(all->seed, 4294967295u);
  ASSERT_TRUE(all->clockStart);
  EXPECT_EQ(all->clockStart->ToText(), "2024-05-01T09:30:00.25-05:30");
  EXPECT_EQ(all->scriptPath, "run.txt");
  EXPECT_EQ(all->analyticsPath, "events.jsonl");
  EXPECT_TRUE(all->dev);
  EXPECT_TRUE(all->announce);
  EXPECT_EQ(all->screenSize, glm::ivec2(390, 844));

  const std::optional<SimOptions> player = Parse({"--bot", "casual", "--seconds", "60", "--balance", "b.json",
                                                  "--report", "r.csv", "--plot", "p.svg", "--invariants"},
                                                 error);
  ASSERT_TRUE(player) << error;
  EXPECT_EQ(player->bot, "casual");
  EXPECT_EQ(player->balancePath, "b.json");
  EXPECT_EQ(player->reportPath, "r.csv");
  EXPECT_EQ(player->plotPath, "p.svg");
  EXPECT_TRUE(player->invariants);
  const std::optional<SimOptions> monkey = Parse({"--monkey", "42", "--seconds", "60"}, error);
  ASSERT_TRUE(monkey) << error;
  EXPECT_EQ(monkey->monkeySeed, 42u);
}

TEST(SimOptionsTest, AClockWithoutAnOffsetRunsInAZoneAtUtc) {
  // A missing offset and a Z mean the same, and neither takes the time zone of the machine running
  // the test.
  for (const char* text : {"2024-05-01T09:30:00", "2024-05-01T09:30:00Z"}) {
    std::string error;
    const std::optional<SimOptions> options = Parse({"--clock", text}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->clockStart->ToText(), "2024-05-01T09:30:00+00:00");
  }
}

TEST(SimOptionsTest, BadOptionsAreRefusedWithAReason) {
  const std::pair<std::vector<const char*>, std::string> cases[] = {
      {{"--fast"}, "unknown option \"--fast\""},
      {{"--dev=yes"}, "--dev takes no value"},
      {{"script.txt"}, "unexpected argument \"script.txt\""},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--store", ""}, "--store needs a value"},
      {{"--store="}, "--store needs a value"},
      {{"--seconds", "-1"}, "--seconds -1: expected a number of seconds from 0 to 1e9"},
      {{"--seconds", "inf"}, "--seconds inf: expected a number of seconds from 0 to 1e9"},
      {{"--seconds", "2e9"}, "--seconds 2e9: expected a number of seconds from 0 to 1e9"},
      {{"--fps", "0"}, "--fps 0: expected frames per second from 1 to 1000"},
      {{"--fps", "29.97"}, "--fps 29.97: expected frames per second from 1 to 1000"},
      {{"--seed", "-3"}, "--seed -3: expected a whole number from 0 to 4294967295"},
      {{"--size", "1080"}, "--size 1080: expected a screen size in pixels such as 1080x1920"},
      {{"--size", "0x1920"}, "--size 0x1920: expected a screen size in pixels such as 1080x1920"},
      {{"--size", "1080x"}, "--size 1080x: expected a screen size in pixels such as 1080x1920"},
      {{"--clock", "2024-02-30T09:00:00"},
       "--clock 2024-02-30T09:00:00: expected a local time such as 2024-05-01T09:30:00+02:00"},
      {{"--clock", "yesterday"}, "--clock yesterday: expected a local time such as 2024-05-01T09:30:00+02:00"},
      {{"--bot", "lazy"}, "--bot lazy: expected a bot: greedy, casual"},
      {{"--monkey", "x"}, "--monkey x: expected a whole number from 0 to 4294967295"},
      {{"--bot", "greedy", "--monkey", "1", "--seconds", "9"}, "--bot and --monkey are two players: give one"},
      {{"--bot", "greedy"}, "a player (--bot, --monkey) plays without a script, for --seconds"},
      {{"--monkey", "3", "--seconds", "9", "--script", "s.txt"},
       "a player (--bot, --monkey) plays without a script, for --seconds"},
      {{"--report", "r.csv"}, "--report, --plot and --invariants follow a player: add --bot or --monkey"},
      {{"--invariants"}, "--report, --plot and --invariants follow a player: add --bot or --monkey"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(message);
    std::string error;
    EXPECT_FALSE(Parse(args, error));
    EXPECT_EQ(error, message);
  }
}
