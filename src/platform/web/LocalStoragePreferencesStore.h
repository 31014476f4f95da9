#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/PreferencesStore.h"

namespace platform {

// The browser's preferences store: each key is one localStorage item under
// the prefix "deskwork." (the save is "deskwork.Profile"), so the game
// shares an origin with other pages safely. What this page has read or
// written is also kept in memory, so that a write the browser refuses (the
// storage is full, or switched off in a private window) costs one log line
// and the game reads back what it wrote until the page closes; the first
// refusal is also shown to the player, once. The first write asks the
// browser to keep the storage (navigator.storage.persist).
class LocalStoragePreferencesStore : public engine::PreferencesStore {
 public:
  static constexpr const char* kPrefix = "deskwork.";

  explicit LocalStoragePreferencesStore(engine::Log& log) : _log(&log) {}

  bool HasKey(const std::string& key) const override { return Lookup(key).has_value(); }
  std::string GetString(const std::string& key) const override { return Lookup(key).value_or(std::string()); }
  void SetString(const std::string& key, const std::string& value) override;
  bool Kept(const std::string& key) const override { return _unkept.count(key) == 0; }
  std::string Place() const override { return "this browser's storage for the page"; }

 private:
  const std::optional<std::string>& Lookup(const std::string& key) const;

  engine::Log* _log;
  // Every key asked for so far; nothing for a key that localStorage lacks.
  mutable std::map<std::string, std::optional<std::string>> _values;
  std::set<std::string> _unkept;  // keys whose last write the browser refused
  mutable bool _readFailed = false;
  bool _writeFailing = false;
  bool _playerTold = false;
  bool _persistenceAsked = false;
};

}  // namespace platform
