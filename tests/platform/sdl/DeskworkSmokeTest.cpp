// Runs the real `deskwork` program: the display fallback, the screenshot,
// the quit path on SIGTERM, the command-line errors, the store that another
// game holds, and where its log and analytics outbox go.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "platform/posix/StoreLock.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The status is the exit code, or 128 plus the signal number if a signal ended the program. It
// stays -1 when the program could not be started.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as empty text, so a caller can poll for output that is not
// there yet.
std::string ReadText(const fs::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class DeskworkSmokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(DESKWORK_TEST_OUTPUT_DIR) /
          ("deskwork-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Cleared before the test and not after it, so the output of the last run stays in the folder,
    // which is named after the test.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }

  // Starts deskwork with no display in its environment (plus `extraEnv`),
  // calls `whileRunning` with its process id, and waits for it to end.
  Outcome Run(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnv = {},
              const std::function<void(pid_t)>& whileRunning = {}) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
      const std::string variable = *entry;
      if (variable.starts_with("DISPLAY=") || variable.starts_with("WAYLAND_DISPLAY=") ||
          variable.starts_with("SDL_VIDEODRIVER=") || variable.starts_with("ASAN_OPTIONS="))
        continue;
      env.push_back(variable);
    }
    // Mesa's drivers keep some memory to the end of the process.
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    // The log and the outbox stay in the test's folder.
    env.push_back("XDG_STATE_HOME=" + (dir / "state").string());
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (std::string& variable : env) envp.push_back(variable.data());
    envp.push_back(nullptr);

    std::vector<std::string> argv{DESKWORK_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> argp;
    for (std::string& argument : argv) argp.push_back(argument.data());
    argp.push_back(nullptr);

    const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, DESKWORK_PROGRAM, &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Outcome outcome;
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start " << DESKWORK_PROGRAM << ": " << std::strerror(spawned);
      return outcome;
    }
    if (whileRunning) whileRunning(pid);
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.out = ReadText(out);
    outcome.err = ReadText(err);
    return outcome;
  }

  std::string Log(const char* name = "deskwork.log") const { return ReadText(dir / "state" / "deskwork" / name); }

  fs::path dir;
};

// Without a display the game cannot run (status 1, not a usage error) and
// says which display it tried, if any.
TEST_F(DeskworkSmokeTest, WithoutADisplayItSaysWhatItTriedAndExitsWithStatusOne) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "deskwork: no display found (set DISPLAY or use --screenshot)\n"},
      {{"DISPLAY=:4093"},
       "deskwork: the display \":4093\" (DISPLAY) cannot be opened (is it running? or use --screenshot)\n"},
  };
  for (const auto& [env, said] : cases) {
    const Outcome outcome = Run({"--store", (dir / "store.json").string()}, env);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, said);
  }
}

TEST_F(DeskworkSmokeTest, AScreenshotWithoutADisplayIsDrawnOffscreen) {
  const fs::path png = dir / "office.png";
  const Outcome outcome =
      Run({"--screenshot", png.string(), "--frames", "3", "--store", (dir / "store.json").string(), "--dev"});
  ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
  EXPECT_NE(Log().find("deskwork: no display; drawing offscreen"), std::string::npos) << Log();

  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr) << "no readable PNG at " << png;
  EXPECT_EQ(width, 540);
  EXPECT_EQ(height, 960);
  // The office is drawn: the HUD's pale counters along the top, and on a
  // first launch the tutorial's one green card on the board at the bottom.
  const auto count = [&](int fromRow, int toRow, auto&& matches) {
    int found = 0;
    for (int y = fromRow; y < toRow; ++y)
      for (int x = 0; x < width; ++x)
        if (matches(pixels + static_cast<std::ptrdiff_t>(y * width + x) * 4)) ++found;
    return found;
  };
  const int pale = count(0, height / 8, [](const unsigned char* p) { return p[0] > 235 && p[1] > 235 && p[2] > 225; });
  const int green = count(height * 4 / 5, height, [](const unsigned char* p) {
    return p[0] < 60 && p[1] > 130 && p[1] < 190 && p[2] > 90 && p[2] < 140;
  });
  stbi_image_free(pixels);
  EXPECT_GT(pale, 2000);
  EXPECT_GT(green, 2000);
}

TEST_F(DeskworkSmokeTest, AStoreThatAnotherGameHoldsIsLeftAloneWithStatusThree) {
  const fs::path store = dir / "store.json";
  const std::optional<platform::StoreLock> other = platform::StoreLock::Take("deskwork", store);
  ASSERT_TRUE(other);
  const fs::path png = dir / "office.png";
  const Outcome outcome = Run({"--screenshot", png.string(), "--store", store.string()});
  EXPECT_EQ(outcome.status, 3);
  EXPECT_EQ(outcome.err, "deskwork: the store " + store.string() + " is in use by another game\n");
  // It stopped before it played: nothing saved, drawn or logged.
  EXPECT_FALSE(fs::exists(store));
  EXPECT_FALSE(fs::exists(png));
  EXPECT_FALSE(fs::exists(dir / "state"));
}

TEST_F(DeskworkSmokeTest, SigtermTakesTheQuitPath) {
  const fs::path log = dir / "state" / "deskwork" / "deskwork.log";
  const Outcome outcome =
      Run({"--store", (dir / "store.json").string()}, {"SDL_VIDEODRIVER=offscreen"}, [&](pid_t pid) {
        // Once it draws, ask it to stop.
        for (int i = 0; i < 200 && ReadText(log).find("deskwork: OpenGL") == std::string::npos; ++i)
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        kill(pid, SIGTERM);
      });
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_NE(Log().find("deskwork: quitting"), std::string::npos) << Log();
}

TEST_F(DeskworkSmokeTest, AWrongOptionShowsTheUsage) {
  const Outcome outcome = Run({"--frames", "2"});
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(
      outcome.err,
      std::string("deskwork: --frames goes with --screenshot\n") +
          "usage: deskwork [--store PATH] [--import FILE] [--screenshot PATH [--frames N]] [--reduced-motion] [--dev] [--verbose]\n");
}

// The game's lines go to the log file, each after its time and level, the
// previous run's is kept, and the terminal hears only of what the player
// goes without: on a machine without sound that is the game's one line, with
// none of ALSA's or OpenAL's own. Starts that fail before the window opens
// add their lines to the log they found instead of setting it aside.
TEST_F(DeskworkSmokeTest, TheLogGoesToItsFileAndTheTerminalGetsOnlyWarnings) {
  const std::vector<std::string> arguments{"--screenshot", (dir / "office.png").string(), "--store",
                                           (dir / "store.json").string()};
  const Outcome first = Run(arguments);
  ASSERT_EQ(first.status, 0) << first.err;
  const std::string firstLog = Log();
  for (const char* line : {"deskwork: no display; drawing offscreen", "deskwork: OpenGL", "deskwork: window icon ",
                           "spawn count is:", "deskwork: screenshot ", "deskwork: quitting"})
    EXPECT_NE(firstLog.find(line), std::string::npos) << line << " is not in the log:\n" << firstLog;
  EXPECT_EQ(first.out, "");
  for (const char* noise : {"ALSA lib", "AL lib"}) EXPECT_EQ(first.err.find(noise), std::string::npos) << first.err;
  EXPECT_TRUE(first.err.empty() || first.err == "No audio device could be opened; the game plays on without sound\n")
      << first.err;
  const std::regex stamped(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d (INFO|WARNING|ERROR) .+)");
  std::istringstream lines(firstLog);
  for (std::string line; std::getline(lines, line);) EXPECT_TRUE(std::regex_match(line, stamped)) << line;

  for (int failed = 0; failed < 2; ++failed) EXPECT_EQ(Run({"--store", (dir / "store.json").string()}).status, 1);
  const std::string withFailures = Log();
  EXPECT_TRUE(withFailures.starts_with(firstLog)) << withFailures;
  EXPECT_NE(withFailures.find("ERROR deskwork: no display found", firstLog.size()), std::string::npos) << withFailures;
  EXPECT_FALSE(fs::exists(dir / "state" / "deskwork" / "deskwork.log.1"));

  std::vector<std::string> verbose = arguments;
  verbose.push_back("--verbose");
  const Outcome second = Run(verbose);
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(Log("deskwork.log.1"), withFailures);
  EXPECT_NE(second.out.find("deskwork: screenshot "), std::string::npos) << second.out;
  EXPECT_NE(Log().find("deskwork: screenshot "), std::string::npos) << Log();
}

// --import hands its file to the game as a dropped file would be: through
// the same checks, whose refusal is said on the terminal as an error.
TEST_F(DeskworkSmokeTest, AFileNamedByImportIsReadThroughTheImportsChecks) {
  const fs::path missing = dir / "gone.json";
  const Outcome outcome = Run({"--screenshot", (dir / "office.png").string(), "--frames", "3", "--store",
                               (dir / "store.json").string(), "--import=" + missing.string()});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::string refused =
      "The save to import can't be read from " + missing.string() + ": No such file or directory";
  EXPECT_NE(outcome.err.find(refused + "\n"), std::string::npos) << outcome.err;
  EXPECT_NE(Log().find("ERROR " + refused), std::string::npos) << Log();
}

// Earlier versions kept the analytics outbox beside the preferences file;
// its events move to the state folder and come before the new ones.
TEST_F(DeskworkSmokeTest, AnOutboxLeftBesideTheStoreMovesToTheStateFolder) {
  const std::string earlier = R"({"event":"progression","status":"start","progression01":"level Main"})";
  std::ofstream(dir / "analytics-outbox.jsonl") << earlier << '\n';
  const Outcome outcome =
      Run({"--screenshot", (dir / "office.png").string(), "--store", (dir / "store.json").string()});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_FALSE(fs::exists(dir / "analytics-outbox.jsonl"));
  EXPECT_TRUE(ReadText(dir / "state" / "deskwork" / "analytics-outbox.jsonl").starts_with(earlier + '\n'));
}

}  // namespace
