#pragma once
#include <cstdint>

#include "PlayClockDisk.h"
#include "TemporaryFolder.h"
#include "WorkingOffice.h"
#include "engine/Log.h"
#include "platform/posix/FilePreferencesStore.h"

namespace bench {

// The office saving into the desktop file store, as the game runs it (the
// file replaced on the store's worker), in a folder of its own, on the
// play clock.
class FileStoreOffice {
 public:
  FileStoreOffice() { _disk.Follow(_office); }

  WorkingOffice& Office() { return _office; }
  std::uint64_t Replacements() const { return _disk.Replacements(); }

 private:
  static platform::FilePreferencesStore& OnWorker(platform::FilePreferencesStore& store) {
    store.ReplaceOnWorker();
    return store;
  }

  TemporaryFolder _folder;
  engine::Log _storeLog;
  PlayClockDisk _disk{_folder.Path() / "preferences.json"};
  platform::FilePreferencesStore _store{_folder.Path() / "preferences.json", _storeLog, {}, _disk};
  WorkingOffice _office{OnWorker(_store)};
};

}  // namespace bench
