// deskwork: the desktop game. See DesktopOptions for the command line.
// Exit status: 0 after the quit path (and after --help or --version), 1 when
// it cannot run (no display, no GL context, no fonts, a screenshot it cannot
// write), 2 for bad options, 3 when another game plays on the same store.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>

#include "engine/Log.h"
#include "engine/LogAnnouncer.h"
#include "engine/Random.h"
#include "engine/audio/DeferredAudioBackend.h"
#include "game/scene/DeskworkApplication.h"
#include "game/storage/ProfileBackup.h"
#include "platform/analytics/BuildAttributionToken.h"
#include "platform/analytics/LocalAttributionClient.h"
#include "platform/analytics/OutboxAnalyticsClient.h"
#include "platform/openal/OpenALAudioBackend.h"
#include "platform/ProgramVersion.h"
#include "platform/posix/DesktopMotion.h"
#include "platform/posix/DocumentsFolder.h"
#include "platform/posix/FilePreferencesStore.h"
#include "platform/posix/LogFile.h"
#include "platform/posix/MoveFromOldPlace.h"
#include "platform/posix/ProgramData.h"
#include "platform/posix/StandardStreamsLog.h"
#include "platform/posix/StoreLock.h"
#include "platform/posix/SystemClock.h"
#include "platform/posix/XdgFolders.h"
#include "platform/sdl/DesktopAtlas.h"
#include "platform/sdl/DesktopLoop.h"
#include "platform/sdl/DesktopOptions.h"
#include "platform/sdl/DesktopSaveTransfer.h"
#include "platform/sdl/GlWindow.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/QuitSignals.h"
#include "platform/sdl/SdlClipboard.h"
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
  std::optional<platform::StoreLock> storeLock = platform::StoreLock::Take("deskwork", storePath);
  if (!storeLock) return platform::StoreLock::InUseStatus;
  // Every line of a run goes to the log file; the terminal hears only of
  // what the player goes without, and of errors.
  std::string logProblem;
  const std::shared_ptr<platform::LogFile> logFile =
      platform::LogFile::Start(platform::XdgFolders::State() / "deskwork.log", logProblem);
  engine::Log log(platform::LogFileSink(logFile, options->verbose));
  if (!logFile) log.Warning("deskwork: " + logProblem + "; the log goes to the terminal");
  platform::QuitSignals::Install();

  const bool screenshot = !options->screenshotPath.empty();
  platform::SdlVideo video;
  const auto started = video.Start(screenshot);
  if (started == platform::SdlVideo::Result::NoDisplay) {
    log.Error("deskwork: " + platform::SdlVideo::WhatWasTried());
    return 1;
  }
  if (started == platform::SdlVideo::Result::Offscreen) log.Info("deskwork: no display; drawing offscreen");

  const auto window = platform::GlWindow::Open(log, {});
  if (!window) return 1;
  // A run with a window is one to keep a log of its own; the lines of starts
  // that failed before it stay with the run they followed.
  if (logFile) logFile->SetEarlierRunsAside();
  log.Info("deskwork: " + window->Description());
  // The icon the launcher shows, drawn at build time and installed with the program.
  if (const auto iconPath = platform::FindProgramData("icon-256.png")) {
    if (const auto icon = platform::ReadPng(*iconPath, log)) {
      window->SetIcon(*icon);
      log.Info("deskwork: window icon " + iconPath->string());
    }
  }
  auto atlas = platform::DesktopAtlas::Load(log);
  if (!atlas) return 1;
  const auto renderer = render::Renderer::Create(log, std::move(*atlas), window->MultisampleStorage());
  if (!renderer) return 1;

  // The preferences file is opened (and a damaged one set aside) before the
  // game starts.
  // The backup lives in a file of its own, so that damage to one is cured by the other.
  platform::FilePreferencesStore store(storePath, log, {ProfileBackup::Key});
  store.KeepLock(*storeLock);
  store.ReplaceOnWorker();
  platform::SystemClock clock;
  engine::Random random(std::random_device{}());
  // Every event is one line in an outbox kept with the game's state; nothing
  // is sent. Earlier versions kept it beside the preferences file.
  const std::filesystem::path outbox = platform::XdgFolders::State() / "analytics-outbox.jsonl";
  platform::MoveFromOldPlace(platform::OutboxAnalyticsClient::PathBeside(store.Path()), outbox, log);
  platform::OutboxAnalyticsClient analytics(outbox, log);
  platform::LocalAttributionClient attribution(platform::BuildAttributionToken(), log);
  // A save goes out to the documents folder and the clipboard, and comes in
  // from the clipboard or a file.
  platform::SdlClipboard clipboard;
  const char* home = std::getenv("HOME");
  platform::DesktopSaveTransfer transfer(clipboard, platform::DocumentsFolder::Find(), home ? home : "", clock, log);
  // The sound device opens after the first frame (DesktopLoop); without one
  // the game plays on in silence (Open says why).
  engine::DeferredAudioBackend audio([&log] { return platform::OpenALAudioBackend::Open(log); });
  // An authored balance may ship beside the program; without one the game plays the built-in balance.
  // What a screen reader would hear goes to the log with --verbose only: the
  // log file otherwise keeps to the game's own lines.
  engine::LogAnnouncer announcer(log);
  DeskworkApplication application(
      {&log, &store, &clock, &random, &analytics, &attribution, nullptr, &transfer,
       options->verbose ? &announcer : nullptr},
      &audio,
      {.developerControls = options->developer,
       .balanceText = platform::ReadProgramData("balance.json", log),
       .reducedMotion = options->reducedMotion || platform::DesktopMotion::PrefersReduced()});
  application.Start();
  platform::DesktopLoop loop(application, *window, *renderer, audio, clock, log);
  // A save file dropped on the window, or named on the command line, is
  // offered for import: the game asks before it replaces anything.
  loop.OnFileDropped([&transfer](const std::string& path) { transfer.Offer(path); });
  if (!options->importPath.empty()) transfer.Offer(options->importPath);
  return screenshot ? loop.RunForScreenshot(options->screenshotPath, options->frames) : loop.Run();
}
