#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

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
// A damaged save is never written over before its copy is kept, and the
// launch that finds one says so to the player once (TakeDamageNotice).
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
  std::optional<std::string> TakeDamageNotice() override { return std::exchange(_damageNotice, std::nullopt); }

 private:
  std::unique_ptr<Profile> Load();
  std::unique_ptr<Profile> LoadUnreadable(const std::string& stored);
  // The backup of an earlier launch, when the Profile itself can't be read
  // or is gone; nothing when there is none or it can't be read either.
  std::unique_ptr<Profile> RestoreBackup();
  // Keeps a damaged document for recovery; false while the store can't keep
  // the copy (a full browser storage), and then nothing may be saved over it.
  bool KeepDamaged(const std::string& document);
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
  std::optional<std::string> _damageNotice;
  // A damaged Profile whose copy the store has not kept yet: the Profile is
  // not saved over until it is.
  std::optional<std::string> _unkeptDamage;
};
