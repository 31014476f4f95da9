// deskwork: the desktop game. See DesktopOptions for the command line.
// Exit status: 0 after the quit path (and after --help or --version), 1 when
// it cannot run (no GL context, no fonts, a screenshot it cannot write), 2
// for bad options or no display, 3 when another game plays on the same store.
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <string>

#include "engine/Log.h"
#include "platform/ProgramVersion.h"
#include "platform/posix/FilePreferencesStore.h"
#include "platform/posix/LogFile.h"
#include "platform/posix/StandardStreamsLog.h"
#include "platform/posix/StoreLock.h"
#include "platform/posix/XdgFolders.h"
#include "platform/sdl/DesktopGame.h"
#include "platform/sdl/DesktopLoop.h"
#include "platform/sdl/DesktopOptions.h"
#include "platform/sdl/DesktopStartFiles.h"
#include "platform/sdl/GlWindow.h"
#include "platform/sdl/HeldLog.h"
#include "platform/sdl/QuitSignals.h"
#include "platform/sdl/SdlVideo.h"
#include "render/Renderer.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = platform::DesktopOptions::Parse(
      std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)), error);
  if (!options) {
    std::fprintf(stderr, "deskwork: %s\n%s\n", error.c_str(), platform::DesktopOptions::Usage());
    return 2;
  }
  if (options->help || options->version) {
    std::fputs(options->help ? platform::DesktopOptions::Help() : platform::VersionLine("deskwork").c_str(), stdout);
    return 0;
  }
  // A second game on the same store would overwrite this one's saves: it
  // stops here, before it touches the log or the store.
  const std::filesystem::path storePath = options->storePath.empty() ? platform::FilePreferencesStore::DefaultPath()
                                                                     : std::filesystem::path(options->storePath);
  const std::optional<platform::StoreLock> storeLock = platform::StoreLock::Take("deskwork", storePath);
  if (!storeLock) return platform::StoreLock::InUseStatus;
  // Every line of a run goes to the log file; the terminal hears only of
  // what the player goes without, and of errors.
  std::string logProblem;
  const std::shared_ptr<platform::LogFile> logFile =
      platform::LogFile::Start(platform::XdgFolders::State() / "deskwork.log", logProblem);
  const engine::Log::Sink sink = platform::LogFileSink(logFile, options->verbose);
  engine::Log log(sink);
  if (!logFile) log.Warning("deskwork: " + logProblem + "; the log goes to the terminal");
  platform::QuitSignals::Install();

  const bool screenshot = !options->screenshotPath.empty();
  platform::SdlVideo video;
  const auto started = video.Start(screenshot);
  if (started == platform::SdlVideo::Result::NoDisplay) {
    std::fputs("deskwork: no display found (set DISPLAY or use --screenshot)\n", stderr);
    return 2;
  }
  if (started == platform::SdlVideo::Result::Offscreen) log.Info("deskwork: no display; drawing offscreen");

  // Making the window and its GL context is most of the wait for the first
  // frame, and only the main thread may touch SDL and GL: what needs neither
  // is done meanwhile on second threads (the icon, the font atlas and the
  // renderer's meshes, then the game with its save). Their log lines are held and come out where a
  // single thread would have written them.
  platform::HeldLog filesLog;
  auto reading = std::async(std::launch::async, [&filesLog] { return platform::DesktopStartFiles::Read(filesLog.Log()); });
  const auto window = platform::GlWindow::Open(log, {});
  if (!window) return 1;
  log.Info("deskwork: " + window->Description());
  platform::DesktopStartFiles files = reading.get();
  filesLog.Release(sink);
  if (files.icon) window->SetIcon(*files.icon);
  if (!files.assets) return 1;

  platform::HeldLog gameLog;
  auto building = std::async(std::launch::async, [&storePath, &options, &gameLog] {
    return std::make_unique<platform::DesktopGame>(storePath, options->developer, gameLog.Log());
  });
  const auto renderer = render::Renderer::Create(log, std::move(*files.assets), window->MultisampleStorage());
  if (!renderer) return 1;
  const std::unique_ptr<platform::DesktopGame> game = building.get();
  gameLog.Release(sink);
  platform::DesktopLoop loop(game->Application(), *window, *renderer, game->Audio(), log);
  return screenshot ? loop.RunForScreenshot(options->screenshotPath, options->frames) : loop.Run();
}
