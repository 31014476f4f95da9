// The deskwork-sim program itself: its exit statuses and where it writes.
#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/posix/StoreLock.h"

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

// A balance file that the rules can't play (here a time table cut short,
// which the first card dropped would read past) is said once, in the game's
// own line, and the bot plays the built-in balance: its report is that of a
// run with no balance file at all.
TEST(DeskworkSimTest, ABadBalanceFileGivesTheErrorLineAndTheBuiltInBalance) {
  const std::string bad = WriteScript(
      "bad-balance.json", R"({"TaskTimeCalculatorDataSO":{"TaskTimesByEmployeeLevel":[{"TaskLevel":[24,34]}]}})");
  const auto report = [](const std::string& name) {
    return (std::filesystem::path(testing::TempDir()) / name).string();
  };
  const std::string common = "--bot greedy --seconds 61 --clock 2024-05-01T09:30:00 ";
  const ProgramRun withBad = RunProgram(common + "--balance '" + bad + "' --report '" + report("bad.csv") + "'");
  const ProgramRun builtIn = RunProgram(common + "--report '" + report("built-in.csv") + "'");
  ASSERT_EQ(withBad.status, 0) << withBad.output;
  ASSERT_EQ(builtIn.status, 0) << builtIn.output;
  const std::string line =
      "The balance file can't be read, the built-in balance is used: "
      "TaskTimeCalculatorDataSO.TaskTimesByEmployeeLevel must hold 9 entries, one per employee level, not 1\n";
  EXPECT_THAT(withBad.output, HasSubstr(line));
  EXPECT_EQ(withBad.output.find(line), withBad.output.rfind(line));
  const auto read = [](const std::string& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  };
  EXPECT_EQ(read(report("bad.csv")), read(report("built-in.csv")));
  EXPECT_THAT(read(report("bad.csv")), HasSubstr("\n60,"));

  const ProgramRun missing = RunProgram(common + "--balance /nonexistent/balance.json", true);
  EXPECT_EQ(missing.status, 2);
  EXPECT_THAT(missing.output, HasSubstr("the balance file /nonexistent/balance.json cannot be read"));
}

TEST(DeskworkSimTest, ASecondGameOnTheSameStoreExitsWithThree) {
  const std::filesystem::path store = std::filesystem::path(testing::TempDir()) / "sim-locked" / "store.json";
  const std::optional<platform::StoreLock> first = platform::StoreLock::Take("deskwork-sim", store);
  ASSERT_TRUE(first);
  const ProgramRun second = RunProgram("--seconds 1 --store '" + store.string() + "'", true);
  EXPECT_EQ(second.status, 3);
  EXPECT_EQ(second.output, "deskwork-sim: the store " + store.string() + " is in use by another game\n");
  EXPECT_FALSE(std::filesystem::exists(store));
}

// The backup lives beside the store in a file of its own: a store file
// damaged between two launches is cured by it, and the launch tells the
// player on a card what happened and where the damaged file is kept.
TEST(DeskworkSimTest, ADamagedStoreFileComesBackFromItsBackupAndThePlayerIsTold) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "sim-damaged";
  std::filesystem::remove_all(folder);
  const std::filesystem::path store = folder / "store.json";
  const std::string onStore = "--store '" + store.string() + "' ";
  // The tutorial done, then a second launch, which keeps the first's save as the backup.
  ASSERT_EQ(RunProgram(onStore + "--bot greedy --seconds 200 --clock 2024-05-01T09:30:00").status, 0);
  const ProgramRun second = RunProgram(onStore + "--seconds 1 --clock 2024-05-01T09:40:00 --script '" +
                                       WriteScript("sim-dump.txt", "0.5 dump\n") + "'");
  ASSERT_EQ(second.status, 0);
  std::filesystem::path backup = store;
  backup += ".Profile.backup";
  ASSERT_TRUE(std::filesystem::exists(backup));

  std::filesystem::resize_file(store, std::filesystem::file_size(store) / 2);
  const ProgramRun damaged =
      RunProgram(onStore + "--seconds 2 --clock 2024-05-01T10:30:00 --script '" +
                 WriteScript("sim-notice.txt", "0.5 dump\n1 dump-ui\n1.5 tap DamageNoticeCloseButton\n") + "'");
  ASSERT_EQ(damaged.status, 0) << damaged.output;
  const auto line = [&](const std::string& start) {
    const std::size_t at = damaged.output.find(start);
    return at == std::string::npos
               ? std::string()
               : damaged.output.substr(at + start.size(), damaged.output.find('\n', at) - at - start.size());
  };
  EXPECT_THAT(line("profile: "), HasSubstr("\"_isTutorialDone\":true"));
  // The card's sentence, as one line: it breaks between words, and a path after a slash.
  std::string sentence = line("ui: DamageNoticeText ");
  sentence.erase(0, sentence.find(' ', sentence.find(' ') + 1) + 1);  // its point on the screen
  for (std::size_t at; (at = sentence.find("\\n")) != std::string::npos;)
    sentence.replace(at, 2, at > 0 && sentence[at - 1] == '/' ? "" : " ");
  EXPECT_EQ(sentence,
            "Your save file was damaged, so the office of your last launch was brought back; the damaged file "
            "is kept as " +
                store.string() + ".damaged.");
  EXPECT_TRUE(std::filesystem::exists(store.string() + ".damaged"));
}

// A dump before any frame loads the profile itself: the load's lines come
// before the dump's, never inside it.
TEST(DeskworkSimTest, TheLinesOfALoadThatADumpStartsComeBeforeIt) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "sim-dump-load";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "store.json") << R"({"Profile":"{\"_coin\":"})";
  const ProgramRun run = RunProgram("--store '" + (folder / "store.json").string() + "' --seconds 1 --script '" +
                                    WriteScript("sim-dump-first.txt", "0 dump\n") + "'");
  ASSERT_EQ(run.status, 0);
  EXPECT_THAT(run.output, HasSubstr("{\"_coin\":\nThe profile can't be deserialized!\nprofile: {\"_coin\":0,"));
}
