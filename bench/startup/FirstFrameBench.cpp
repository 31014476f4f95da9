// From exec to the first frame of the desktop program: starts `deskwork` on
// a first launch (a store that does not exist yet, in a scratch folder)
// again and again, and times each run from just before the exec to the
// moment its log says "deskwork: first frame drawn" on standard output
// (--verbose); then asks it to quit
// (SIGTERM, its quit path) and waits for it. It runs on SDL's offscreen
// driver and, when Xvfb is installed, in a window on an Xvfb server of its
// own. One run of each kind comes first, uncounted, so that the file cache
// and the GL driver's shader cache are warm, as on a player's second start.
//
//   first_frame_bench [--runs N] [--program PATH] [--vs PATH]
//
// --vs runs a second program (an older build, say) in turn with the first,
// run for run, so that both see the same machine, and gives the ratio of
// each pair. Each run also starts `blank_window` (the same window and GL
// context, one clear, nothing of the game) and gives the game's ratio to
// it: the part of a start that is the driver's own on this machine. It
// measures and judges nothing: every figure is printed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TemporaryFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kFirstFrame = "deskwork: first frame drawn\n";
constexpr int kGiveUpMs = 20000;

struct Child {
  pid_t pid = -1;
  int output = -1;  // the read end of its standard output
};

// The environment without any display, plus `extra`.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view variable = *entry;
    if (variable.starts_with("DISPLAY=") || variable.starts_with("WAYLAND_DISPLAY=") ||
        variable.starts_with("SDL_VIDEODRIVER=") || variable.starts_with("XDG_STATE_HOME="))
      continue;
    env.emplace_back(variable);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// Starts `argv` with its standard output on a pipe and its errors thrown away.
std::optional<Child> Spawn(std::vector<std::string> argv, std::vector<std::string> env) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args, vars;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  for (std::string& var : env) vars.push_back(var.data());
  vars.push_back(nullptr);
  Child child;
  const int failed = posix_spawn(&child.pid, args[0], &actions, nullptr, args.data(), vars.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (failed != 0) {
    std::fprintf(stderr, "first_frame_bench: cannot start %s: %s\n", args[0], std::strerror(failed));
    close(pipeEnds[0]);
    return std::nullopt;
  }
  child.output = pipeEnds[0];
  return child;
}

// Reads the child's output until `wanted` has come (true), or it ends or
// the time runs out (false).
bool WaitFor(const Child& child, std::string_view wanted, std::string& seen) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(kGiveUpMs);
  char buffer[4096];
  while (seen.find(wanted) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd ready{child.output, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
    const ssize_t count = read(child.output, buffer, sizeof buffer);
    if (count <= 0) return false;
    seen.append(buffer, static_cast<std::size_t>(count));
  }
  return true;
}

void Finish(const Child& child) {
  kill(child.pid, SIGTERM);
  char buffer[4096];
  while (read(child.output, buffer, sizeof buffer) > 0) {
  }
  close(child.output);
  int status = 0;
  waitpid(child.pid, &status, 0);
}

// Milliseconds from exec to the first frame, or nothing when it never came.
std::optional<double> TimeOneStart(const std::string& program, const std::vector<std::string>& env) {
  const TemporaryFolder scratch;
  const fs::path& folder = scratch.Path();
  const auto started = Clock::now();
  // Its log file and analytics outbox go to the scratch folder too; the
  // log's lines come on standard output as well (--verbose).
  std::vector<std::string> runEnv = env;
  runEnv.push_back("XDG_STATE_HOME=" + folder.string());
  const std::optional<Child> child =
      Spawn({program, "--verbose", "--store", (folder / "preferences.json").string()}, std::move(runEnv));
  if (!child) return std::nullopt;
  std::string seen;
  const bool drawn = WaitFor(*child, kFirstFrame, seen);
  const auto drawnAt = Clock::now();
  Finish(*child);
  if (!drawn) {
    std::fprintf(stderr, "first_frame_bench: %s drew no frame; it said:\n%s\n", program.c_str(), seen.c_str());
    return std::nullopt;
  }
  return std::chrono::duration<double, std::milli>(drawnAt - started).count();
}

// An Xvfb server on a free display, for as long as this lives.
class XServer {
 public:
  XServer() {
    const std::optional<Child> child =
        Spawn({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "1280x960x24", "-nolisten", "tcp"}, Environment({}));
    if (!child) return;
    _child = *child;
    std::string seen;
    if (WaitFor(_child, "\n", seen)) _display = ":" + seen.substr(0, seen.find('\n'));
  }
  ~XServer() {
    if (_child.pid > 0) Finish(_child);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  const std::string& Display() const { return _display; }

 private:
  Child _child;
  std::string _display;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

std::string Figures(const std::vector<double>& values) {
  char text[128];
  std::snprintf(text, sizeof text, "median %.1f ms (min %.1f, max %.1f)", Median(values),
                *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()));
  return text;
}

struct Options {
  int runs = 15;
  std::string program = DESKWORK_PROGRAM;
  std::string baseline;
  std::string blank = DESKWORK_BLANK_WINDOW;
};

// The figures of one program, and its ratio to the game run for run.
struct Series {
  std::string program;
  std::vector<double> times, ratios;
};

void Measure(const char* where, const std::vector<std::string>& env, const Options& options) {
  std::vector<Series> others;
  if (!options.baseline.empty()) others.push_back({options.baseline, {}, {}});
  others.push_back({options.blank, {}, {}});
  // Uncounted: warms the caches for all.
  if (!TimeOneStart(options.program, env)) return;
  for (const Series& other : others)
    if (!TimeOneStart(other.program, env)) return;
  std::vector<double> times;
  for (int run = 0; run < options.runs; ++run) {
    const std::optional<double> time = TimeOneStart(options.program, env);
    if (!time) return;
    times.push_back(*time);
    for (Series& other : others) {
      const std::optional<double> otherTime = TimeOneStart(other.program, env);
      if (!otherTime) return;
      other.times.push_back(*otherTime);
      other.ratios.push_back(*time / *otherTime);
    }
  }
  std::printf("exec to first frame, %s: %s over %d runs\n", where, Figures(times).c_str(), options.runs);
  for (const Series& other : others)
    std::printf("  %s %s: %s; ratio of each pair, median %.2f\n",
                other.program == options.blank ? "blank window" : "--vs", other.program.c_str(),
                Figures(other.times).c_str(), Median(other.ratios));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 < argc && arg == "--runs") {
      options.runs = std::max(1, std::atoi(argv[++i]));
    } else if (i + 1 < argc && arg == "--program") {
      options.program = argv[++i];
    } else if (i + 1 < argc && arg == "--vs") {
      options.baseline = argv[++i];
    } else {
      std::fputs("usage: first_frame_bench [--runs N] [--program PATH] [--vs PATH]\n", stderr);
      return 2;
    }
  }
  Measure("offscreen (SDL's offscreen driver)", Environment({"SDL_VIDEODRIVER=offscreen"}), options);
  if (access("/usr/bin/Xvfb", X_OK) != 0) {
    std::puts("exec to first frame, Xvfb: not measured (no /usr/bin/Xvfb; the package xvfb has it)");
    return 0;
  }
  const XServer server;
  if (server.Display().empty()) {
    std::puts("exec to first frame, Xvfb: not measured (Xvfb did not start)");
    return 0;
  }
  Measure("a window on Xvfb", Environment({"DISPLAY=" + server.Display()}), options);
  return 0;
}
