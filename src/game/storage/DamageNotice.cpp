#include "game/storage/DamageNotice.h"

namespace {

std::string What(DamageNotice::Played played) {
  switch (played) {
    case DamageNotice::Played::Backup: return "so the office of your last launch was brought back";
    case DamageNotice::Played::BackupUnsaved:
      return "so the office of your last launch plays on, but nothing can be saved until the storage has room";
    case DamageNotice::Played::NewOffice: break;
  }
  return "so a new office has begun";
}

}  // namespace

std::string DamageNotice::FileSetAside(const std::string& setAside, bool profileRead, Played played) {
  return std::string("Your save file was damaged, ") +
         (profileRead ? "so the latest save beside it was used" : What(played)) + "; the damaged file is kept as " +
         setAside + ".";
}

std::string DamageNotice::ProfileUnreadable(const std::string& place, const std::string& key, Played played,
                                            const std::string& backupKey) {
  const std::string where = place.empty() ? "" : " in " + place;
  if (!backupKey.empty())
    return "Your save and its backup could not be read, " + What(played) + "; both are kept" + where + " as " + key +
           " and " + backupKey + ".";
  if (played == Played::BackupUnsaved)
    return "Your save could not be read and the storage is full, " + What(played) +
           "; the damaged save stays as it was.";
  return "Your save could not be read, " + What(played) + "; the damaged save is kept" + where + " as " + key + ".";
}
