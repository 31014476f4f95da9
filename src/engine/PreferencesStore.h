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

  // A frame of the game may save several times over (a finished task saves
  // twice). From HoldWrites to ReleaseWrites a store that writes to a disk
  // may keep what is set and write only the last of it, once, at the
  // release; what is set reads back at once either way. See HeldWrites.
  virtual void HoldWrites() {}
  virtual void ReleaseWrites() {}
};

}  // namespace engine
