/*
 * Holds preferences in a map that lasts as long as the object, and counts writes so that a caller
 * can tell how often values were stored.
 */
#pragma once
#include <map>
#include <string>

#include "engine/PreferencesStore.h"

namespace engine {

// Keeps the preferences in memory only; for tests and tools.
class MemoryPreferencesStore : public PreferencesStore {
 public:
  bool HasKey(const std::string& key) const override { return _values.count(key) != 0; }
  std::string GetString(const std::string& key) const override {
    auto it = _values.find(key);
    return it == _values.end() ? std::string() : it->second;
  }
  void SetString(const std::string& key, const std::string& value) override {
    _values[key] = value;
    // Counts every call, even one that stores the value already there.
    ++_writeCount;
  }
  int WriteCount() const { return _writeCount; }

 private:
  std::map<std::string, std::string> _values;
  int _writeCount = 0;
};

}  // namespace engine
