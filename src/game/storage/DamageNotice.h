#pragma once
#include <string>

// The one sentence a launch tells the player when it found the save
// damaged: what the game did about it, and where the damaged copy is, so
// that nobody loses an office without knowing it or where to look.
class DamageNotice {
 public:
  // What the launch played instead of the damaged save.
  enum class Played { Backup, NewOffice, BackupUnsaved };

  // The store's whole file was damaged and set aside at `setAside`; `played`
  // is what loaded (with a readable Profile beside the file, its newest save).
  static std::string FileSetAside(const std::string& setAside, bool profileRead, Played played);
  // The Profile could not be read and was kept under `key` in `place` (the
  // store's place; empty in memory), with the unreadable backup under
  // `backupKey` when there was one.
  static std::string ProfileUnreadable(const std::string& place, const std::string& key, Played played,
                                       const std::string& backupKey = {});
};
