#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/PreferencesStore.h"

namespace platform {

// The desktop preferences store: one JSON object of string values in a file.
// Every write replaces the file atomically (temporary file in the same
// folder, fsync, rename, fsync of the folder), so that a crash or a kill at
// any moment leaves either the old file or the new one, never a torn one.
class FilePreferencesStore : public engine::PreferencesStore {
 public:
  FilePreferencesStore(std::filesystem::path path, engine::Log& log);

  bool HasKey(const std::string& key) const override { return _values.count(key) != 0; }
  std::string GetString(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;

  const std::filesystem::path& Path() const { return _path; }
  // The default place: $XDG_DATA_HOME/deskwork/preferences.json, or
  // ~/.local/share/deskwork/preferences.json.
  static std::filesystem::path DefaultPath();

 private:
  void Load();
  bool ReadWholeFile(std::string& text) const;
  bool WriteAtomically(const std::string& text);
  void KeepDamagedFile();

  std::filesystem::path _path;
  engine::Log* _log;
  std::map<std::string, std::string> _values;
  bool _readOnly = false;  // the file on disk could not be read and must not be replaced
};

}  // namespace platform
