#include "game/storage/UnreadableProfiles.h"

#include <algorithm>
#include <vector>

#include "engine/PreferencesStore.h"

void UnreadableProfiles::Keep(engine::PreferencesStore& preferences, const std::string& document) {
  std::vector<std::string> kept{document};
  for (const char* key : Keys)
    if (preferences.HasKey(key) && preferences.GetString(key) != document) kept.push_back(preferences.GetString(key));
  // The list never gets shorter than what is stored, so no key is left
  // behind holding a stale copy (the store has no way to delete one).
  for (std::size_t i = 0; i < Keys.size() && i < kept.size(); ++i)
    if (!preferences.HasKey(Keys[i]) || preferences.GetString(Keys[i]) != kept[i])
      preferences.SetString(Keys[i], kept[i]);
}
