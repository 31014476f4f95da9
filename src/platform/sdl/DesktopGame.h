#pragma once
#include <filesystem>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/audio/DeferredAudioBackend.h"
#include "game/scene/DeskworkApplication.h"
#include "platform/analytics/LocalAttributionClient.h"
#include "platform/analytics/OutboxAnalyticsClient.h"
#include "platform/posix/FilePreferencesStore.h"
#include "platform/posix/SystemClock.h"
#include "platform/sdl/DesktopSaveTransfer.h"
#include "platform/sdl/SdlClipboard.h"

namespace platform {

// The started game with the services it plays on: the preferences file, the
// clock, the analytics outbox, the save's way out and in, the sound. Making
// it touches neither SDL nor GL, so the desktop program makes it on a second
// thread while the renderer comes up, and takes it whole once that thread
// has ended: no part of it is ever used by two threads.
class DesktopGame {
 public:
  // `developer`: the game's developer controls.
  DesktopGame(const std::filesystem::path& storePath, bool developer, engine::Log& log);
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  DeskworkApplication& Application() { return _application; }
  engine::DeferredAudioBackend& Audio() { return _audio; }

 private:
  // The preferences file is opened (and a damaged one set aside) before the
  // game starts.
  FilePreferencesStore _store;
  SystemClock _clock;
  engine::Random _random;
  OutboxAnalyticsClient _analytics;
  LocalAttributionClient _attribution;
  SdlClipboard _clipboard;
  DesktopSaveTransfer _transfer;
  engine::DeferredAudioBackend _audio;
  DeskworkApplication _application;
};

}  // namespace platform
