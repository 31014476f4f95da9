#pragma once
#include <array>
#include <string>

namespace engine {
class PreferencesStore;
}

// Stored documents the game could not read, kept for recovery by hand
// (deskwork-save reads them back): the three most recent distinct ones, the
// newest under "Profile.unreadable", then ".1" and ".2". A document that is
// already kept moves to the front instead of taking a second place.
class UnreadableProfiles {
 public:
  static constexpr std::array<const char*, 3> Keys = {"Profile.unreadable", "Profile.unreadable.1",
                                                      "Profile.unreadable.2"};

  static void Keep(engine::PreferencesStore& preferences, const std::string& document);
};
