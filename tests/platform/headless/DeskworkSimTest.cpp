// The deskwork-sim program itself: its exit statuses and where it writes.
#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using testing::HasSubstr;

namespace {

struct ProgramRun {
  int status = -1;
  std::string output;
};

// Runs the program with fixed arguments from this file; standard error is
// kept apart unless asked for.
ProgramRun RunProgram(const std::string& arguments, bool withErrors = false) {
  const std::string command =
      std::string("'") + DESKWORK_SIM_PROGRAM + "' " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
  ProgramRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> buffer;
  while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
    run.output.append(buffer.data(), read);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string WriteScript(const std::string& name, const std::string& text) {
  const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / name;
  std::ofstream(path) << text;
  return path.string();
}

}  // namespace

TEST(DeskworkSimTest, ExitStatuses) {
  const ProgramRun seconds = RunProgram("--seconds 0.5 --clock 2024-05-01T09:30:00");
  EXPECT_EQ(seconds.status, 0);
  // The game's task board filled itself: four tasks were spawned.
  EXPECT_THAT(seconds.output, HasSubstr("spawn count is:3\n"));

  // A first launch: the dump is a fresh profile, and quitting takes the game's quit path.
  const ProgramRun quit = RunProgram("--script '" + WriteScript("sim-quit.txt", "0.1 dump\n0.2 quit\n") + "'");
  EXPECT_EQ(quit.status, 0);
  EXPECT_THAT(quit.output, HasSubstr("profile: {\"_coin\":0,"));
  EXPECT_THAT(quit.output, HasSubstr("\nquit\n"));

  const ProgramRun failed = RunProgram("--script '" + WriteScript("sim-fail.txt", "1 tap Desk\n") + "'");
  EXPECT_EQ(failed.status, 1);
  EXPECT_THAT(failed.output, HasSubstr("sim: line 1 (1 tap Desk): no object is named \"Desk\"\n"));

  const ProgramRun badOption = RunProgram("--fps 0", true);
  EXPECT_EQ(badOption.status, 2);
  EXPECT_THAT(badOption.output, HasSubstr("deskwork-sim: --fps 0: expected frames per second from 1 to 1000\nusage: "));

  const ProgramRun noScript = RunProgram("--script /nonexistent/script.txt", true);
  EXPECT_EQ(noScript.status, 2);
  EXPECT_THAT(noScript.output, HasSubstr("the script /nonexistent/script.txt cannot be read"));
}
