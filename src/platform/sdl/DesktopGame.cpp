#include "platform/sdl/DesktopGame.h"

#include <cstdlib>
#include <random>

#include "platform/analytics/BuildAttributionToken.h"
#include "platform/openal/OpenALAudioBackend.h"
#include "platform/posix/DocumentsFolder.h"
#include "platform/posix/MoveFromOldPlace.h"
#include "platform/posix/ProgramData.h"
#include "platform/posix/XdgFolders.h"

namespace platform {
namespace {

// Every event is one line in an outbox kept with the game's state; nothing
// is sent. Earlier versions kept it beside the preferences file.
std::filesystem::path Outbox(const FilePreferencesStore& store, engine::Log& log) {
  const std::filesystem::path outbox = XdgFolders::State() / "analytics-outbox.jsonl";
  MoveFromOldPlace(OutboxAnalyticsClient::PathBeside(store.Path()), outbox, log);
  return outbox;
}

std::filesystem::path Home() {
  const char* home = std::getenv("HOME");
  return home ? home : "";
}

}  // namespace

DesktopGame::DesktopGame(const std::filesystem::path& storePath, bool developer, engine::Log& log)
    : _store(storePath, log),
      _random(std::random_device{}()),
      _analytics(Outbox(_store, log), log),
      _attribution(BuildAttributionToken(), log),
      // A save goes out to the clipboard and the documents folder, and comes in from the clipboard.
      _transfer(_clipboard, DocumentsFolder::Find(), Home(), _clock, log),
      // The sound device opens after the first frame (DesktopLoop); without
      // one the game plays on in silence (Open says why).
      _audio([&log] { return OpenALAudioBackend::Open(log); }),
      // An authored balance may ship beside the program; without one the game plays the built-in balance.
      _application({&log, &_store, &_clock, &_random, &_analytics, &_attribution, nullptr, &_transfer}, &_audio,
                   {developer, ReadProgramData("balance.json", log)}) {
  _application.Start();
}

}  // namespace platform
