#include "platform/web/LocalStoragePreferencesStore.h"

#include <cstdlib>

#include <emscripten/emscripten.h>

namespace {

// Each gives 0 when localStorage works, 1 when the browser threw.

// *out: a copy of the item that the caller frees, or null when it is absent.
// clang-format off
EM_JS(int, deskwork_storage_get, (const char* key, char** out), {
  try {
    const value = window.localStorage.getItem(UTF8ToString(key));
    let copy = 0;
    if (value !== null) {
      const size = lengthBytesUTF8(value) + 1;
      copy = _malloc(size);
      stringToUTF8(value, copy, size);
    }
    HEAPU32[out >> 2] = copy;
    return 0;
  } catch (error) {
    HEAPU32[out >> 2] = 0;
    return 1;
  }
});
// clang-format on

// The value has `length` bytes of UTF-8 (the save may hold any text).
// clang-format off
EM_JS(int, deskwork_storage_set, (const char* key, const char* value, int length), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value, length));
    return 0;
  } catch (error) {
    return 1;
  }
});
// clang-format on

// The page tells the player that progress is not being kept.
// clang-format off
EM_JS(void, deskwork_storage_refused, (), {
  if (Module.onStorageRefused) Module.onStorageRefused();
});
// clang-format on

// A browser may clear an origin's storage when the device runs short of
// space, unless the storage is persistent; the browser grants that or asks
// the player, in its own time.
// clang-format off
EM_JS(void, deskwork_storage_ask_persistence, (), {
  if (!navigator.storage || !navigator.storage.persist) return;
  navigator.storage.persist()
    .then(function(granted) {
      console.info(granted ? "deskwork: the browser keeps this game's storage"
                           : "deskwork: the browser may clear this game's storage when space runs short");
    })
    .catch(function() {});
});
// clang-format on

}  // namespace

namespace platform {

const std::optional<std::string>& LocalStoragePreferencesStore::Lookup(const std::string& key) const {
  const auto known = _values.find(key);
  if (known != _values.end()) return known->second;
  char* copy = nullptr;
  const bool failed = deskwork_storage_get((kPrefix + key).c_str(), &copy) != 0;
  std::optional<std::string> value;
  if (copy) {
    value = copy;
    std::free(copy);
  }
  if (failed && !_readFailed) {
    _readFailed = true;
    _log->Error(
        "The browser's localStorage cannot be read; the game starts afresh and keeps its progress "
        "for this visit only");
  }
  return _values.emplace(key, std::move(value)).first->second;
}

void LocalStoragePreferencesStore::SetString(const std::string& key, const std::string& value) {
  if (!_persistenceAsked) {
    _persistenceAsked = true;
    deskwork_storage_ask_persistence();
  }
  _values[key] = value;
  const bool failed = deskwork_storage_set((kPrefix + key).c_str(), value.data(), static_cast<int>(value.size())) != 0;
  failed ? static_cast<void>(_unkept.insert(key)) : static_cast<void>(_unkept.erase(key));
  // One line when writing starts to fail (and one when it works again), not
  // one for every save of a session.
  if (failed && !_writeFailing) {
    _log->Error("The browser refused to store \"" + key +
                "\" (its storage is full or switched off); play goes "
                "on and the game keeps trying");
    if (!_playerTold) deskwork_storage_refused();
    _playerTold = true;
  } else if (!failed && _writeFailing)
    _log->Info("The browser stores \"" + key + "\" again");
  _writeFailing = failed;
}

}  // namespace platform
