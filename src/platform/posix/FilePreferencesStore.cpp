#include "platform/posix/FilePreferencesStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/posix/RegularFile.h"
#include "platform/posix/XdgFolders.h"

namespace platform {
FilePreferencesStore::FilePreferencesStore(std::filesystem::path path, engine::Log& log,
                                           std::chrono::steady_clock::duration durableEvery)
    : FilePreferencesStore(std::move(path), log, {}, durableEvery) {}

FilePreferencesStore::FilePreferencesStore(std::filesystem::path path, engine::Log& log,
                                           std::vector<std::string> keysApart,
                                           std::chrono::steady_clock::duration durableEvery)
    : FilePreferencesStore(std::move(path), log, std::move(keysApart), StoreDisk::System(), durableEvery) {}

FilePreferencesStore::FilePreferencesStore(std::filesystem::path path, engine::Log& log,
                                           std::vector<std::string> keysApart, StoreDisk& disk,
                                           std::chrono::steady_clock::duration durableEvery)
    : _path(std::move(path)),
      _files(_path),
      _log(&log),
      _disk(&disk),
      _durableEvery(durableEvery),
      _keysApart(std::move(keysApart)),
      _failures(_path.string(), log) {
  Load();
  LoadApart();
}

FilePreferencesStore::~FilePreferencesStore() {
  if (TakeHeld() && !_readOnly) ++_save;
  // A replacement on its way may already hold the last save.
  _replacer.Finish();
  TakeReplaced();
  if (!_readOnly && _save > _fileSave && StillHoldsLock()) {
    ReplaceFile();
    _replacer.Finish();
    TakeReplaced();
  }
  // The file holds everything now: the slots would only repeat it.
  if (!_readOnly && _save == _fileSave) RemoveSlots();
  for (Slot& slot : _slots)
    if (slot.fd >= 0) _disk->Close(slot.fd);
}

std::optional<std::string> FilePreferencesStore::Peek(const std::filesystem::path& path, const std::string& key) {
  const StoreFiles files(path);
  std::optional<StoreText::Content> newest;
  const auto consider = [&](const std::filesystem::path& copy, bool checked) {
    std::string text;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(copy, error);
    if (error || size > MaxFileBytes || !RegularFile::Read(copy, text).empty()) return;
    std::optional<StoreText::Content> content = StoreText::Read(std::move(text), checked);
    if (content && (!newest || content->save > newest->save)) newest = std::move(content);
  };
  consider(files.Target(), false);
  consider(files.Slot(0), true);
  consider(files.Slot(1), true);
  if (!newest) return std::nullopt;
  const auto found = newest->strings.find(key);
  if (found == newest->strings.end()) return std::nullopt;
  return found->second;
}

std::filesystem::path FilePreferencesStore::DefaultPath() { return XdgFolders::Data() / "preferences.json"; }

std::string FilePreferencesStore::GetString(const std::string& key) const {
  auto it = _values.find(key);
  return it == _values.end() ? std::string() : it->second;
}

void FilePreferencesStore::Load() {
  for (const std::filesystem::path& leftover : _files.RemoveLeftovers())
    _log->Info("Removed " + leftover.string() + ", left by a run that stopped in the middle of a save");
  bool damaged = false;
  std::optional<StoreText::Content> best = ReadFile(damaged);
  if (_readOnly) return;
  _fileSave = best ? best->save : 0;
  bool fromSlot = false;
  for (int index = 0; index < 2; ++index) {
    std::optional<StoreText::Content> slot = ReadSlot(index);
    if (slot && (!best || slot->save > best->save)) {
      best = std::move(slot);
      fromSlot = true;
    }
  }
  if (damaged) {
    _log->Error("The preferences file " + _path.string() + " is damaged; " +
                (best ? "the most recent save beside it is used" : "starting with empty preferences"));
    KeepDamagedFile();
  }
  if (!best) return;
  Adopt(*best);
  if (_readOnly) return;
  // The owner took the right to write it away: replacing the file (which
  // only needs the folder) would undo that unasked, and rewriting it with
  // the same mode would save into a file meant not to change. The game
  // plays on the save as it stands and writes nothing.
  if (_writeProtected) {
    _log->Error("The preferences file " + _path.string() +
                " is read-only; the game plays on it and saves nothing this run (make it writable to save)");
    _readOnly = true;
    return;
  }
  _save = std::max({_fileSave, _slots[0].save, _slots[1].save});
  // After a crash the newest save is in a slot, which was never synced:
  // make it durable before play goes on.
  if (fromSlot) {
    ReplaceFile();
    TakeReplaced();
  }
}

std::optional<StoreText::Content> FilePreferencesStore::ReadFile(bool& damaged) {
  struct stat status {};
  if (::lstat(_files.Target().c_str(), &status) != 0 && errno == ENOENT) return std::nullopt;  // a first launch
  std::error_code error;
  if (const std::uintmax_t size = std::filesystem::file_size(_files.Target(), error); !error && size > MaxFileBytes) {
    _log->Error("The preferences file " + _path.string() + " is " + std::to_string(size) +
                " bytes, more than any store of the game's (" + std::to_string(MaxFileBytes) + " at most)");
    damaged = true;
    return std::nullopt;
  }
  std::string text;
  if (const std::string reason = RegularFile::Read(_files.Target(), text); !reason.empty()) {
    // Saving now would replace a file we could not read: keep it as it is.
    _log->Error("The preferences file " + _path.string() + " can't be read (" + reason +
                "); nothing will be saved this run");
    _readOnly = true;
    return std::nullopt;
  }
  std::optional<StoreText::Content> content = StoreText::Read(std::move(text), false);
  damaged = !content;
  _writeProtected = S_ISREG(status.st_mode) && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  return content;
}

std::optional<StoreText::Content> FilePreferencesStore::ReadSlot(int index) {
  // A slot is written in place and only ever as large as a save: one larger
  // than any store is none of ours.
  std::error_code error;
  if (const std::uintmax_t size = std::filesystem::file_size(_files.Slot(index), error); error || size > MaxFileBytes)
    return std::nullopt;
  std::string text;
  if (!RegularFile::Read(_files.Slot(index), text).empty()) return std::nullopt;
  // A slot that fails its checksum was torn by a kill: the other slot or
  // the file holds the save before.
  std::optional<StoreText::Content> content = StoreText::Read(std::move(text), true);
  if (content) {
    _slots[index].valid = true;
    _slots[index].save = content->save;
  } else {
    _log->Info("The recent save " + _files.Slot(index).string() +
               " does not match its checksum (a write cut short); the copy before it is used");
  }
  return content;
}

void FilePreferencesStore::Adopt(const StoreText::Content& content) {
  _values = content.strings;
  for (const auto& [key, value] : content.strings) _body.SetString(key, value);
  for (const auto& [key, json] : content.others) {
    _body.SetOther(key, json);
    _log->Error("The preference \"" + key + "\" is not a string: the game does not use it, and the file keeps it");
  }
  for (const std::string& key : content.notUtf8)
    _log->Error("The preference \"" + key + "\" held bytes that are not UTF-8; they now read as U+FFFD");
}

void FilePreferencesStore::KeepDamagedFile() {
  // Never overwrite what we could not read: move it aside for recovery,
  // beside any earlier damaged file rather than over it.
  const std::filesystem::path& target = _files.Target();
  std::filesystem::path aside = target;
  aside += ".damaged";
  std::error_code error;
  for (int n = 1; std::filesystem::exists(aside, error); ++n) {
    aside = target;
    aside += ".damaged." + std::to_string(n);
  }
  std::filesystem::rename(target, aside, error);
  if (error) {
    _log->Error("The damaged preferences file could not be moved aside (" + error.message() +
                "); nothing will be saved this run");
    _readOnly = true;
  } else {
    _log->Info("The damaged preferences file was kept as " + aside.string());
    _setAside = aside.string();
  }
}

void FilePreferencesStore::LoadApart() {
  for (const std::string& key : _keysApart) {
    const std::filesystem::path path = _files.Apart(key);
    std::string text;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size <= MaxFileBytes && RegularFile::Read(path, text).empty()) {
      _values[key] = std::move(text);
      // A copy the store itself kept, from before: the next write drops it.
      _body.Remove(key);
    } else if (_values.count(key) != 0 && !_readOnly) {
      _body.Remove(key);
      WriteApart(key);
    }
  }
}

bool FilePreferencesStore::IsApart(const std::string& key) const {
  return std::find(_keysApart.begin(), _keysApart.end(), key) != _keysApart.end();
}

void FilePreferencesStore::WriteApart(const std::string& key) {
  TakeReplaced();
  std::string text = _values[key];
  _replacer.Hand(_files.Apart(key), 0, text);
  TakeReplaced();
}

void FilePreferencesStore::SetString(const std::string& key, const std::string& value) {
  const auto known = _values.find(key);
  if (known != _values.end() && known->second == value) return;  // nothing to write
  _values[key] = value;
  if (IsApart(key)) {
    if (!_readOnly && StillHoldsLock()) WriteApart(key);
    return;
  }
  if (_held) {
    if (std::find(_unwritten.begin(), _unwritten.end(), key) == _unwritten.end()) _unwritten.push_back(key);
    return;
  }
  _body.SetString(key, value);
  if (_readOnly) return;
  ++_save;
  Save();
}

void FilePreferencesStore::ReleaseWrites() {
  _held = false;
  if (!TakeHeld() || _readOnly) return;
  ++_save;
  Save();
}

bool FilePreferencesStore::TakeHeld() {
  if (_unwritten.empty()) return false;
  // Escaped once, in the last state the frame left them in.
  for (const std::string& key : _unwritten) _body.SetString(key, _values[key]);
  _unwritten.clear();
  return true;
}

bool FilePreferencesStore::StillHoldsLock() {
  if (!_lock || _readOnly) return !_readOnly;
  switch (_lock->Renew()) {
    case StoreLock::Hold::Kept: return true;
    case StoreLock::Hold::Restored:
      _log->Info("The lock file of " + _path.string() + " was removed while the game ran; it is made again");
      return true;
    case StoreLock::Hold::Lost: break;
  }
  _log->Error("Another game took " + _path.string() +
              " after its lock file was removed; this one saves no more, so that neither overwrites the other");
  _readOnly = true;
  return false;
}

void FilePreferencesStore::Save() {
  TakeReplaced();
  if (!StillHoldsLock()) return;
  const bool due = !_replaced || _disk->Now() - *_replaced >= _durableEvery;
  // The slot even when the file is due: it holds the save until the
  // replacement is written, and until the next try should that fail (a
  // slot written in place needs no new space on a full disk).
  const std::string slotFailure = WriteSlot();
  if (due || !slotFailure.empty()) {
    // Said once the replacement is written: whether the save is on the disk.
    ReplaceFile();
    TakeReplaced();
  } else {
    _failures.Saved();
  }
}

void FilePreferencesStore::ReplaceFile() {
  _handed = StoreText::Header(_save, std::nullopt);
  _handed += _body.Text();
  _replaced = _disk->Now();
  _replacer.Hand(_files.Target(), _save, _handed);
}

void FilePreferencesStore::TakeReplaced() {
  _replacer.TakeDone(_outcomes);
  for (const StoreReplacer::Outcome& outcome : _outcomes) {
    if (outcome.target == _files.Target()) {
      if (outcome.renamed)
        _fileSave = std::max(_fileSave, outcome.save);
      else
        _replaced.reset();  // the next save tries again
    }
    outcome.failure.empty() ? _failures.Saved() : _failures.Failed(outcome.failure);
  }
}

std::string FilePreferencesStore::WriteSlot() {
  // Into the slot that does not hold the newest save: a torn write there
  // leaves the other slot, or the file, with the save before.
  const int index = _slots[0].valid && (!_slots[1].valid || _slots[0].save > _slots[1].save) ? 1 : 0;
  Slot& slot = _slots[index];
  if (slot.fd < 0) {
    slot.fd = _disk->OpenOwn(_files.Slot(index), false);
    if (slot.fd < 0) return SaveFailureReport::Reason("opening", _files.Slot(index), errno);
    struct stat status {};
    slot.size = ::fstat(slot.fd, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
  }
  const std::string& body = _body.Text();
  _buffer = StoreText::Header(_save, body);
  _buffer += body;
  // Spaces over the rest of a longer save before: the text still reads as
  // JSON, and the file is never truncated, which would cost a metadata write.
  if (_buffer.size() < slot.size) _buffer.append(slot.size - _buffer.size(), ' ');
  slot.valid = false;
  if (const int failure = _disk->WriteAtStart(slot.fd, _buffer); failure != 0)
    return SaveFailureReport::Reason("writing", _files.Slot(index), failure);
  slot.valid = true;
  slot.save = _save;
  slot.size = std::max(slot.size, _buffer.size());
  return {};
}

void FilePreferencesStore::RemoveSlots() {
  for (int index = 0; index < 2; ++index) {
    struct stat status {};
    if (::lstat(_files.Slot(index).c_str(), &status) == 0 && S_ISREG(status.st_mode)) _disk->Unlink(_files.Slot(index));
  }
}

}  // namespace platform
