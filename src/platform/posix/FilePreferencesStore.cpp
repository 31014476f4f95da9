#include "platform/posix/FilePreferencesStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <nlohmann/json.hpp>

#include "platform/posix/XdgFolders.h"

namespace platform {
namespace {

bool WriteAll(int fd, const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

FilePreferencesStore::FilePreferencesStore(std::filesystem::path path, engine::Log& log)
    : _path(std::move(path)), _log(&log) {
  Load();
}

std::filesystem::path FilePreferencesStore::DefaultPath() { return XdgFolders::Data() / "preferences.json"; }

std::string FilePreferencesStore::GetString(const std::string& key) const {
  auto it = _values.find(key);
  return it == _values.end() ? std::string() : it->second;
}

bool FilePreferencesStore::ReadWholeFile(std::string& text) const {
  const int fd = ::open(_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  char chunk[16384];
  while (ok) {
    const ssize_t count = ::read(fd, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      ok = count == 0;
      break;
    }
    text.append(chunk, static_cast<std::size_t>(count));
  }
  ::close(fd);
  return ok;
}

void FilePreferencesStore::Load() {
  std::error_code error;
  if (!std::filesystem::exists(_path, error) && !error) return;  // a first launch
  std::string text;
  if (!ReadWholeFile(text)) {
    // Saving now would replace a file we could not read: keep it as it is.
    _log->Error("The preferences file " + _path.string() + " can't be read; nothing will be saved this run");
    _readOnly = true;
    return;
  }
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object()) {
    _log->Error("The preferences file " + _path.string() + " is damaged; starting with empty preferences");
    KeepDamagedFile();
    return;
  }
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      _values[key] = value.get<std::string>();
    } else {
      _log->Error("The preference \"" + key + "\" is not a string and is ignored");
    }
  }
}

void FilePreferencesStore::KeepDamagedFile() {
  // Never overwrite what we could not read: move it aside for recovery,
  // beside any earlier damaged file rather than over it.
  std::filesystem::path aside = _path;
  aside += ".damaged";
  std::error_code error;
  for (int n = 1; std::filesystem::exists(aside, error); ++n) {
    aside = _path;
    aside += ".damaged." + std::to_string(n);
  }
  std::filesystem::rename(_path, aside, error);
  if (error) {
    _log->Error("The damaged preferences file could not be moved aside (" + error.message() +
                "); nothing will be saved this run");
    _readOnly = true;
  } else {
    _log->Info("The damaged preferences file was kept as " + aside.string());
  }
}

void FilePreferencesStore::SetString(const std::string& key, const std::string& value) {
  _values[key] = value;
  if (_readOnly) return;
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [k, v] : _values) document[k] = v;
  // Invalid UTF-8 in a value is written replaced rather than failing the save.
  const std::string text = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!WriteAtomically(text)) _log->Error("The preferences could not be saved to " + _path.string());
}

bool FilePreferencesStore::WriteAtomically(const std::string& text) {
  std::error_code error;
  const std::filesystem::path folder = _path.has_parent_path() ? _path.parent_path() : std::filesystem::path(".");
  std::filesystem::create_directories(folder, error);
  std::filesystem::path temporary = _path;
  temporary += ".tmp" + std::to_string(::getpid());

  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), _path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return true;
}

}  // namespace platform
