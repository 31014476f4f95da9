#pragma once
#include <memory>

#include "game/domain/Profile.h"
#include "game/storage/IProfileStorage.h"
#include "game/storage/UnreadableProfiles.h"

namespace engine {
class Container;
class GameAnalyticsClient;
class LocalClock;
class Log;
class PreferencesStore;
}  // namespace engine
class Relaunch;

// Owns the one Profile of the run. It is loaded from the preferences store on
// the first access and written back whole, as one JSON document, on every
// save once the tutorial is done. A document that loads is kept as the
// backup (ProfileBackup); when the Profile can't be read, that backup is
// loaded in its place.
// When the game starts over on a save the player imported (Relaunch), that
// document takes the stored one's place, which the launch has just kept as
// the backup.
class ProfileStorage : public IProfileStorage {
 public:
  static constexpr const char* _profileKey = "Profile";
  // Where the newest stored document that could not be read is kept (see
  // UnreadableProfiles), so that the next save does not destroy the only
  // copy of the player's progress; deskwork-save can read it back.
  static constexpr const char* UnreadableKey = UnreadableProfiles::Keys[0];
  static constexpr const char* UnreadableError = "The profile can't be deserialized!";

  ProfileStorage() = default;
  void Inject(engine::Container& container);

  Profile& GetProfile() override;
  void SaveProfile() override;

 private:
  std::unique_ptr<Profile> Load();
  // The backup of an earlier launch, when the Profile itself can't be read.
  std::unique_ptr<Profile> RestoreBackup();
  // The imported document in place of the loaded profile.
  std::unique_ptr<Profile> Import(const std::string& document, std::unique_ptr<Profile> loaded);
  // Brings stored values that play could never give back into range, and says so.
  void Repair(Profile& profile);

  engine::PreferencesStore* _preferences = nullptr;
  engine::Log* _log = nullptr;
  engine::LocalClock* _clock = nullptr;
  engine::GameAnalyticsClient* _analytics = nullptr;
  Relaunch* _relaunch = nullptr;  // none: a harness that never starts over
  std::unique_ptr<Profile> _profile;
};
