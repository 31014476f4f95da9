#include "game/storage/ProfileBackup.h"

#include "engine/PreferencesStore.h"

void ProfileBackup::Keep(engine::PreferencesStore& preferences, const std::string& document) {
  if (preferences.HasKey(Key) && preferences.GetString(Key) == document) return;
  preferences.SetString(Key, document);
}
