// kill -9 at random moments: the simulator plays on a file store and is
// killed 50 times, each time at a random moment of its run (start-up, the
// load, a save in a slot, a replacement of the file). After each kill the
// next start must find a store that reads, leave no temporary file behind,
// and have lost at most the last game second of what the run had saved.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "game/storage/SaveDocumentNormalizer.h"
#include "platform/posix/FilePreferencesStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 50;
// Dumps of the live profile, four a game second, for as long as any run lasts.
constexpr double kDumpEvery = 0.25;
constexpr int kDumps = 4000;

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The run's start on the local clock: an hour after the run before, so that
// every run stamps later times than the last.
std::string ClockStart(int run) {
  char text[32];
  std::snprintf(text, sizeof text, "2024-05-%02dT%02d:00:00", 1 + run / 24, run % 24);
  return text;
}

// The time stamp of a save document, in ticks of its clock.
std::int64_t Stamp(const std::string& document) {
  const engine::ManualClock clock(engine::DateTime(0, engine::DateTimeKind::Local, 0), 0);
  const nlohmann::json profile = nlohmann::json::parse(document);
  const auto stamp = engine::DateTime::Parse(profile.at("_lastTimeInGame").get<std::string>(), clock);
  EXPECT_TRUE(stamp) << document;
  return stamp ? stamp->Ticks() : 0;
}

// The stamp of the live profile in the last whole dump line the run wrote
// before it died; nothing when it died before the first.
std::optional<std::int64_t> LastDumpedStamp(const std::string& output) {
  const std::size_t end = output.rfind('\n');
  if (end == std::string::npos) return std::nullopt;
  const std::string_view whole(output.data(), end + 1);
  const std::size_t start = whole.rfind("\nprofile: ");
  const std::size_t first = whole.starts_with("profile: ") ? 0 : std::string_view::npos;
  const std::size_t at = start != std::string_view::npos ? start + 1 : first;
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t lineEnd = whole.find('\n', at);
  return Stamp(std::string(whole.substr(at + 9, lineEnd - at - 9)));
}

pid_t StartSimulator(const fs::path& store, const fs::path& script, const fs::path& output, int run) {
  const std::string clock = ClockStart(run);
  const std::string storeText = store.string(), scriptText = script.string();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) ::_exit(127);
  const char* args[] = {DESKWORK_SIM_PROGRAM, "--store",          storeText.c_str(), "--clock", clock.c_str(),
                        "--script",           scriptText.c_str(), "--seconds",       "1000",    nullptr};
  ::execv(DESKWORK_SIM_PROGRAM, const_cast<char* const*>(args));
  ::_exit(127);
}

std::vector<std::string> TemporaryFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".tmp") != std::string::npos)
      names.push_back(entry.path().filename().string());
  return names;
}

TEST(KillTest, AStoreKilledAtRandomMomentsAlwaysReadsAndLosesAtMostTheLastSecond) {
  const fs::path folder = fs::path(testing::TempDir()) / "deskwork-kill-test";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path store = folder / "preferences.json";
  const fs::path script = folder / "dumps.txt";
  const fs::path output = folder / "output.txt";
  {
    std::ofstream file(script);
    for (int dump = 0; dump < kDumps; ++dump) file << dump * kDumpEvery << " dump\n";
    // A player who has finished the tutorial: the game saves every second.
    std::string document = ReadText(fs::path(DESKWORK_TEST_DATA_DIR) / "saves" / "fresh_after_tutorial.json");
    while (!document.empty() && document.back() == '\n') document.pop_back();
    std::ofstream(store) << nlohmann::json{{"Profile", document}}.dump();
  }

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // From the first instructions of the program to a few game seconds in.
  std::uniform_int_distribution<int> delayMicroseconds(0, 400'000);
  std::int64_t saved = Stamp(nlohmann::json::parse(ReadText(store))["Profile"].get<std::string>());
  int leftovers = 0;
  for (int run = 0; run < kKills; ++run) {
    SCOPED_TRACE("kill " + std::to_string(run + 1));
    const pid_t pid = StartSimulator(store, script, output, run);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << ReadText(output);

    // What the run had saved when it died: the live profile of its last
    // dump had been stamped and saved before that dump was written.
    if (const std::optional<std::int64_t> dumped = LastDumpedStamp(ReadText(output))) saved = std::max(saved, *dumped);
    leftovers += TemporaryFiles(folder).empty() ? 0 : 1;

    // The next start, as the game makes it.
    engine::CapturedLog log;
    {
      const platform::FilePreferencesStore next(store, log);
      ASSERT_TRUE(next.HasKey("Profile"));
      const std::string document = next.GetString("Profile");
      engine::CapturedLog loadLog;
      engine::ManualClock clock(engine::DateTime(0, engine::DateTimeKind::Local, 0), 0);
      ASSERT_TRUE(SaveDocumentNormalizer::Normalize(document, clock, loadLog).loaded) << document;
      const std::int64_t stamp = Stamp(document);
      EXPECT_GE(stamp, saved - engine::DateTime::TicksPerSecond)
          << "the store lost more than the last second of what the run had saved";
      saved = std::max(saved, stamp);
      EXPECT_EQ(TemporaryFiles(folder), std::vector<std::string>{});
    }
    for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
  std::printf("kill test: %d kills, %d left a temporary file that the next start removed\n", kKills, leftovers);
  fs::remove_all(folder);
}

}  // namespace
