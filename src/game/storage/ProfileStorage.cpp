#include "game/storage/ProfileStorage.h"

#include "engine/Container.h"
#include "engine/GameAnalyticsClient.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/PreferencesStore.h"
#include "game/storage/DamageNotice.h"
#include "game/storage/ProfileBackup.h"
#include "game/storage/ProfileJsonReader.h"
#include "game/storage/ProfileJsonWriter.h"
#include "game/storage/ProfileSanitizer.h"
#include "game/storage/Relaunch.h"
#include "game/storage/UnreadableProfiles.h"

void ProfileStorage::Inject(engine::Container& container) {
  _preferences = &container.Resolve<engine::PreferencesStore>();
  _log = &container.Resolve<engine::Log>();
  _clock = &container.Resolve<engine::LocalClock>();
  _analytics = &container.Resolve<engine::GameAnalyticsClient>();
  if (container.IsRegistered<Relaunch>()) _relaunch = &container.Resolve<Relaunch>();
}

Profile& ProfileStorage::GetProfile() {
  if (!_profile) {
    _profile = Load();
    if (std::optional<std::string> imported = _relaunch ? _relaunch->TakeImported() : std::nullopt)
      _profile = Import(*imported, std::move(_profile));
    _profile->SetAnalytics(_analytics);
  }
  return *_profile;
}

void ProfileStorage::SaveProfile() {
  const Profile& profile = GetProfile();
  if (!profile.IsTutorialDone()) return;
  if (_unkeptDamage) {
    if (!KeepDamaged(*_unkeptDamage)) return;
    _log->Info("The damaged profile is kept now; saving goes on");
    _unkeptDamage.reset();
  }
  _preferences->SetString(_profileKey, ProfileJsonWriter::Write(profile));
}

std::unique_ptr<Profile> ProfileStorage::Load() {
  const std::string setAside = _preferences->SetAside();
  std::unique_ptr<Profile> profile;
  if (_preferences->HasKey(_profileKey)) {
    const std::string stored = _preferences->GetString(_profileKey);
    profile = ProfileJsonReader::Read(stored, *_clock);
    // Before this run's first save can replace it.
    if (profile)
      ProfileBackup::Keep(*_preferences, stored);
    else
      profile = LoadUnreadable(stored);
  } else if (_preferences->HasKey(ProfileBackup::Key)) {
    // The store lost the Profile (its file damaged and set aside), but the
    // backup, kept apart from it, is there.
    _log->Error("The profile is missing from the preferences, but its backup is there");
    profile = RestoreBackup();
  }
  if (!setAside.empty() && !_damageNotice) {
    const bool restored = profile && !_preferences->HasKey(_profileKey);
    _damageNotice = DamageNotice::FileSetAside(
        setAside, profile && !restored, restored ? DamageNotice::Played::Backup : DamageNotice::Played::NewOffice);
  }
  if (!profile) return std::make_unique<Profile>();
  Repair(*profile);
  return profile;
}

std::unique_ptr<Profile> ProfileStorage::LoadUnreadable(const std::string& stored) {
  // The text itself, for recovery by hand, unless it is far too large to
  // be a save: a log line of megabytes helps nobody.
  _log->Info(stored.size() > ProfileJsonReader::MaxDocumentBytes
                 ? "The stored profile is " + std::to_string(stored.size()) + " bytes, more than any save (" +
                       std::to_string(ProfileJsonReader::MaxDocumentBytes) + " at most)"
                 : stored);
  _log->Error(UnreadableError);
  const bool backupStored = _preferences->HasKey(ProfileBackup::Key);
  std::unique_ptr<Profile> profile = RestoreBackup();
  std::string backupKept;
  if (backupStored && !profile) {
    // Both kept, the backup behind the Profile: the launch after would
    // otherwise keep its fresh office over the backup.
    _log->Error(std::string("The backup (") + ProfileBackup::Key +
                ") can't be read either; both are kept and a new office begins");
    KeepDamaged(_preferences->GetString(ProfileBackup::Key));
    backupKept = UnreadableProfiles::Keys[1];
  }
  const bool kept = KeepDamaged(stored);
  if (!kept) {
    _log->Error(
        "The damaged profile can't be kept aside (the storage refuses it): nothing is saved over it until "
        "it can be");
    _unkeptDamage = stored;
  }
  const auto played = !profile ? DamageNotice::Played::NewOffice
                      : kept   ? DamageNotice::Played::Backup
                               : DamageNotice::Played::BackupUnsaved;
  _damageNotice = DamageNotice::ProfileUnreadable(_preferences->Place(), UnreadableKey, played, backupKept);
  return profile;
}

std::unique_ptr<Profile> ProfileStorage::RestoreBackup() {
  if (!_preferences->HasKey(ProfileBackup::Key)) return nullptr;
  std::unique_ptr<Profile> profile = ProfileJsonReader::Read(_preferences->GetString(ProfileBackup::Key), *_clock);
  if (profile) _log->Info(std::string("The profile was restored from its backup (") + ProfileBackup::Key + ")");
  return profile;
}

bool ProfileStorage::KeepDamaged(const std::string& document) {
  UnreadableProfiles::Keep(*_preferences, document);
  return _preferences->Kept(UnreadableKey);
}

std::unique_ptr<Profile> ProfileStorage::Import(const std::string& document, std::unique_ptr<Profile> loaded) {
  std::unique_ptr<Profile> imported = ProfileJsonReader::Read(document, *_clock);
  // The importer has read it already; a document that still fails changes nothing.
  if (!imported) {
    _log->Error("The imported save can't be read; the stored profile stays");
    return loaded;
  }
  // The launch has kept the stored document, the office this one replaces, as the backup.
  _preferences->SetString(_profileKey, document);
  _log->Info(std::string("The profile is an imported save now; the one it replaced is kept as ") + ProfileBackup::Key);
  Repair(*imported);
  return imported;
}

void ProfileStorage::Repair(Profile& profile) {
  const std::vector<std::string> changes = ProfileSanitizer::Repair(profile);
  if (changes.empty()) return;
  std::string line = "The stored profile was repaired:";
  for (std::size_t i = 0; i < changes.size(); ++i) line += (i == 0 ? " " : "; ") + changes[i];
  _log->Info(line);
}
