// The store's file replaced on a worker thread while the game saves on:
// saves made meanwhile are safe in the slots, the newest waiting save is the
// one written next, and a close waits for the replacement on its way.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "TemporaryFolder.h"
#include "engine/Log.h"
#include "platform/posix/FilePreferencesStore.h"
#include "platform/posix/StoreDisk.h"

namespace {

// The system's disk, whose first fsync waits until the test lets it go.
class HeldSyncDisk : public platform::StoreDisk {
 public:
  explicit HeldSyncDisk(std::filesystem::path store) : _store(std::move(store)) {}

  int Sync(int fd) override {
    std::unique_lock lock(_mutex);
    if (!_first) {
      _first = true;
      _held = true;
      _changed.notify_all();
      _changed.wait(lock, [this] { return !_held; });
    }
    lock.unlock();
    return StoreDisk::Sync(fd);
  }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    const int result = StoreDisk::Rename(from, to);
    if (result == 0 && to == _store) ++_replacements;
    return result;
  }

  void WaitUntilHeld() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _held; });
  }
  void Release() {
    const std::lock_guard lock(_mutex);
    _held = false;
    _changed.notify_all();
  }
  int Replacements() const { return _replacements.load(); }

 private:
  std::filesystem::path _store;
  std::mutex _mutex;
  std::condition_variable _changed;
  bool _first = false;
  bool _held = false;
  std::atomic<int> _replacements{0};
};

TEST(StoreWorkerTest, SavesGoOnDuringAReplacementAndTheCloseWaitsForTheLastSaveToBeReplaced) {
  const TemporaryFolder folder;
  const std::filesystem::path path = folder.Path() / "preferences.json";
  engine::CapturedLog log;
  HeldSyncDisk disk(path);
  auto store = std::make_unique<platform::FilePreferencesStore>(path, log, std::vector<std::string>{}, disk,
                                                                std::chrono::seconds(0));
  store->ReplaceOnWorker();
  store->SetString("Profile", "first");
  disk.WaitUntilHeld();  // the worker is in its fsync
  store->SetString("Profile", "second");
  store->SetString("Profile", "third");  // waits in the place of "second"

  // Nothing has reached the file yet, but a kill now would lose nothing.
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(platform::FilePreferencesStore::Peek(path, "Profile"), "third");

  std::thread closing([&store] { store.reset(); });
  disk.Release();
  closing.join();

  EXPECT_EQ(nlohmann::json::parse(TemporaryFolder::Contents(path))["Profile"], "third");
  EXPECT_EQ(disk.Replacements(), 2);  // "first", then "third"; "second" never
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"preferences.json"});
  EXPECT_TRUE(log.Lines().empty()) << log.Texts().front();
}

}  // namespace
