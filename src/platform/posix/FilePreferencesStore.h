#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PreferencesStore.h"
#include "platform/posix/SaveFailureReport.h"
#include "platform/posix/StoreBody.h"
#include "platform/posix/StoreDisk.h"
#include "platform/posix/StoreFiles.h"
#include "platform/posix/StoreLock.h"
#include "platform/posix/StoreReplacer.h"
#include "platform/posix/StoreText.h"

namespace platform {

// The desktop preferences store: one JSON object of string values in a file
// (the layout is StoreText's, the files StoreFiles').
//
// The game saves every second and on most actions, and replacing a file
// costs a new inode, a rename and an fsync: most of a millisecond. So a save
// is written in place into one of two recent-save slots beside the file,
// each write into the slot that does not hold the newest save, with a
// checksum. A kill in the middle of a write tears only that slot; the other
// one, or the file itself, holds the save before. The file itself is
// replaced atomically (temporary file, fsync, rename, fsync of the folder)
// at the first save of a run, then at most every `durableEvery`, and when
// the store closes; a clean close removes the slots again. A game runs the
// replacements on a worker thread (ReplaceOnWorker), so that no fsync falls
// in a frame: every save still goes to a slot first, so a kill while a
// replacement is on its way loses nothing, and the close waits for it. The slots are
// never synced, so a power loss can cost what was saved since the file was
// last replaced, never the file itself. While the game's frame holds the
// writes, what is set is kept in memory and written once when the frame
// ends: a kill loses at most the saves of the frame it interrupts. A file
// without write permission is read and never written: its owner wants it
// left as it is.
class FilePreferencesStore : public engine::PreferencesStore {
 public:
  static constexpr std::chrono::seconds DurableEvery{5};
  // The largest file or slot read. A real store is some 20 KB (a save of
  // 6-8 KB, written escaped, and the copies beside it); this leaves room for
  // a save, its backup and three unreadable copies each at the game's own
  // limit for a save document, escaped. A larger file is set aside as
  // damaged without being read: reading it would cost its size many times
  // over in memory, and writing it back would cost that on every save.
  static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{2} * 1024 * 1024;

  FilePreferencesStore(std::filesystem::path path, engine::Log& log,
                       std::chrono::steady_clock::duration durableEvery = DurableEvery);
  // Each key of `keysApart` is kept in a file of its own beside the store
  // (StoreFiles::Apart), replaced atomically whenever it is set: a copy
  // that is to cure damage to the store must not share its file. A value
  // kept in the store itself, as before, still reads, and moves out.
  FilePreferencesStore(std::filesystem::path path, engine::Log& log, std::vector<std::string> keysApart,
                       std::chrono::steady_clock::duration durableEvery = DurableEvery);
  // On `disk`, which a test may record.
  FilePreferencesStore(std::filesystem::path path, engine::Log& log, std::vector<std::string> keysApart,
                       StoreDisk& disk, std::chrono::steady_clock::duration durableEvery = DurableEvery);
  ~FilePreferencesStore() override;
  FilePreferencesStore(const FilePreferencesStore&) = delete;
  FilePreferencesStore& operator=(const FilePreferencesStore&) = delete;

  bool HasKey(const std::string& key) const override { return _values.count(key) != 0; }
  std::string GetString(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  std::string Place() const override { return _path.string(); }
  std::string SetAside() const override { return _setAside; }
  void HoldWrites() override { _held = true; }
  void ReleaseWrites() override;

  // From now on the file (and each key kept apart) is replaced on a thread
  // of the store's own; the failures are still logged from the thread
  // that saves, at its next save. Until then replacements are made at
  // once, on the thread that saves.
  void ReplaceOnWorker() { _replacer.StartWorker(); }

  // The lock that keeps other games off this store, checked before every
  // save: should another game have taken the store, this one saves no more.
  void KeepLock(StoreLock& lock) { _lock = &lock; }

  const std::filesystem::path& Path() const { return _path; }
  // The value of `key` in the newest whole copy of the store at `path` (the
  // file or a recent-save slot), as a start would read it, but writing and
  // removing nothing: a look at a store that a game plays on.
  static std::optional<std::string> Peek(const std::filesystem::path& path, const std::string& key);
  // The default place: $XDG_DATA_HOME/deskwork/preferences.json, or
  // ~/.local/share/deskwork/preferences.json.
  static std::filesystem::path DefaultPath();

 private:
  struct Slot {
    int fd = -1;
    bool valid = false;  // holds the whole of save `save`
    std::uint64_t save = 0;
    std::size_t size = 0;
  };

  void Load();
  std::optional<StoreText::Content> ReadFile(bool& damaged);
  std::optional<StoreText::Content> ReadSlot(int index);
  void Adopt(const StoreText::Content& content);
  void KeepDamagedFile();
  void LoadApart();
  bool IsApart(const std::string& key) const;
  void WriteApart(const std::string& key);
  void Save();
  // Renews the lock; false (and nothing more is saved) when it is lost.
  bool StillHoldsLock();
  // Brings the values set while held into the body; whether there were any.
  bool TakeHeld();
  // Hands the newest save over to be replaced.
  void ReplaceFile();
  // Logs what the replacements handed over came to, and notes which save
  // the file holds.
  void TakeReplaced();
  // An empty string, or why the write failed.
  std::string WriteSlot();
  void RemoveSlots();

  std::filesystem::path _path;
  StoreFiles _files;
  engine::Log* _log;
  StoreDisk* _disk;
  std::chrono::steady_clock::duration _durableEvery;
  std::vector<std::string> _keysApart;
  std::map<std::string, std::string> _values;
  StoreBody _body;
  std::uint64_t _save = 0;      // the number of the newest save
  std::uint64_t _fileSave = 0;  // the number of the save the file itself holds
  std::optional<std::chrono::steady_clock::time_point> _replaced;
  std::array<Slot, 2> _slots;
  std::string _buffer;  // the text of a write, kept for its capacity
  std::string _handed;  // the text of a replacement, swapped with the replacer's
  StoreReplacer _replacer{_files, *_disk};
  std::vector<StoreReplacer::Outcome> _outcomes;  // kept for its capacity
  SaveFailureReport _failures;
  StoreLock* _lock = nullptr;    // none: the program holds no lock (tests)
  std::string _setAside;         // where a damaged file found at the start was moved
  bool _readOnly = false;        // nothing is written this run (a file that could not be read, or one write-protected)
  bool _writeProtected = false;  // the file on disk has no write permission at all
  bool _held = false;
  std::vector<std::string> _unwritten;  // the keys set while held, each once
};

}  // namespace platform
