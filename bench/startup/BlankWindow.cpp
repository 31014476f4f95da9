// The floor under the desktop program's start: the same SDL start and the
// same window and GL context (SdlVideo, GlWindow), one clear and one swap,
// and nothing of the game. first_frame_bench times it beside `deskwork` run
// for run, so that what the driver costs by itself on a machine (a software
// GL driver loads a compiler first) can be told from what the game adds.
// It prints the line the game logs at its first frame, then waits for
// SIGTERM as the game does. With --animate it clears and swaps again and
// again until then, at most 60 times a second as the game's loop does: the
// yardstick of what an animated window costs by itself (bench/idle).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/Log.h"
#include "platform/sdl/GlWindow.h"
#include "platform/sdl/QuitSignals.h"
#include "platform/sdl/SdlVideo.h"
#include "render/GlApi.h"

int main(int argc, char** argv) {
  const bool animate = argc > 1 && std::strcmp(argv[1], "--animate") == 0;
  // Why a window could not be made goes to the terminal.
  engine::Log log([](engine::LogLevel, std::string_view line) {
    std::fprintf(stderr, "blank_window: %.*s\n", static_cast<int>(line.size()), line.data());
  });
  platform::QuitSignals::Install();
  platform::SdlVideo video;
  if (video.Start(false) == platform::SdlVideo::Result::NoDisplay) return 2;
  const auto window = platform::GlWindow::Open(log, {});
  if (!window) return 1;
  glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  window->Swap();
  std::puts("deskwork: first frame drawn");
  std::fflush(stdout);
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::microseconds(16667);
  while (!platform::QuitSignals::Requested()) {
    if (!animate) {
      usleep(10000);
      continue;
    }
    const Clock::time_point start = Clock::now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    window->Swap();
    const auto left = kFrame - (Clock::now() - start);
    if (left > std::chrono::milliseconds(1))
      usleep(static_cast<useconds_t>(std::chrono::duration_cast<std::chrono::microseconds>(left).count()));
  }
  return 0;
}
