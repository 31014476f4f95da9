#pragma once
#include <string>

namespace engine {
class PreferencesStore;
}

// The last save document known to load, kept under its own key so that a
// Profile damaged later (a bad disk block, a failed import, a bug) costs the
// player at most one session instead of the whole game. It lives in the same
// preferences store as the Profile, so a browser keeps it in localStorage too.
class ProfileBackup {
 public:
  static constexpr const char* Key = "Profile.backup";

  // Keeps `document` as the backup; a document that already is the backup
  // is not written again.
  static void Keep(engine::PreferencesStore& preferences, const std::string& document);
};
