/*
 * Runs a temporary ProfileStorage against an in-memory store, so the load follows the normal path
 * without touching the player's preferences. The clock and log are the caller's.
 */
#include "game/storage/SaveDocumentNormalizer.h"

#include "engine/Container.h"
#include "engine/SilentGameAnalyticsClient.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "game/storage/ProfileJsonWriter.h"
#include "game/storage/ProfileStorage.h"

SaveDocumentNormalizer::Result SaveDocumentNormalizer::Normalize(std::string_view stored, engine::LocalClock& clock,
                                                                 engine::Log& log) {
  // Declared before the container, and so destroyed after it, as are the analytics.
  engine::MemoryPreferencesStore preferences;
  preferences.SetString(ProfileStorage::_profileKey, std::string(stored));
  engine::SilentGameAnalyticsClient analytics;

  engine::Container container;
  container.RegisterInstance<engine::MemoryPreferencesStore, engine::PreferencesStore>(preferences);
  container.RegisterInstance<engine::Log>(log);
  container.RegisterInstance<engine::LocalClock>(clock);
  container.RegisterInstance<engine::SilentGameAnalyticsClient, engine::GameAnalyticsClient>(analytics);
  container.Register<ProfileStorage, IProfileStorage>();

  Result result;
  // GetProfile triggers the load, which writes the unreadable key on failure, so the check below
  // must come second. SaveProfile would write nothing for an unfinished tutorial.
  result.document = ProfileJsonWriter::Write(container.Resolve<IProfileStorage>().GetProfile());
  result.loaded = !preferences.HasKey(ProfileStorage::UnreadableKey);
  return result;
}
