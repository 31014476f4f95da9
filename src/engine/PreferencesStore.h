#pragma once
#include <string>

namespace engine {

// A key-value store of strings that outlives the run: a file on the desktop,
// localStorage in the browser, memory in tests.
class PreferencesStore {
 public:
  virtual ~PreferencesStore() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  // The stored string, or an empty one when the key is absent.
  virtual std::string GetString(const std::string& key) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  // Whether what was last set for `key` is in lasting storage, and not only
  // in memory: a browser may refuse a write.
  virtual bool Kept(const std::string& /*key*/) const { return true; }
  // Where the values are kept, in words for a player: a file's path, the
  // browser's storage. Empty for a store in memory.
  virtual std::string Place() const { return {}; }
  // Where damaged preferences that the store found as it started are kept
  // for recovery (the values were then read from elsewhere); empty when it
  // found none.
  virtual std::string SetAside() const { return {}; }

  // A frame of the game may save several times over (a finished task saves
  // twice). From HoldWrites to ReleaseWrites a store that writes to a disk
  // may keep what is set and write only the last of it, once, at the
  // release; what is set reads back at once either way. See HeldWrites.
  virtual void HoldWrites() {}
  virtual void ReleaseWrites() {}
};

}  // namespace engine
