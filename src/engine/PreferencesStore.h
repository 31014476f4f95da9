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
};

}  // namespace engine
