#include "platform/posix/LogFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/posix/FileWrite.h"

namespace platform {
namespace {

// Appending, never truncating: a log that could not be set aside keeps its
// lines. A log may hold a save document (an unreadable one is logged whole):
// it is the player's own, like the preferences file.
int OpenForAppending(const std::filesystem::path& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

// Held for the whole run, so that another start can tell the log is in use.
bool LockForTheRun(int fd) {
  int locked = 0;
  do locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  return locked == 0;
}

}  // namespace

LogFile::LogFile(std::filesystem::path path, std::FILE* file, bool holdsLog, off_t runStart)
    : _path(std::move(path)), _file(file), _holdsLog(holdsLog), _runStart(runStart) {}

std::unique_ptr<LogFile> LogFile::Start(const std::filesystem::path& path, std::string& problem) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    problem = "the folder " + path.parent_path().string() + " cannot be made (" + error.message() + ")";
    return nullptr;
  }
  const int fd = OpenForAppending(path);
  std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "a");
  if (!file) {
    problem = "the log file " + path.string() + " cannot be written (" + std::strerror(errno) + ")";
    if (fd >= 0) ::close(fd);
    return nullptr;
  }
  const bool holdsLog = LockForTheRun(fd);
  const off_t runStart = ::lseek(fd, 0, SEEK_END);
  return std::unique_ptr<LogFile>(new LogFile(path, file, holdsLog, runStart < 0 ? 0 : runStart));
}

LogFile::~LogFile() { std::fclose(_file); }

void LogFile::Write(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), _file);
  std::fputc('\n', _file);
  std::fflush(_file);
  if (!_setAside && _holdsLog) (_runLines += line) += '\n';
}

bool LogFile::SetEarlierRunsAside() {
  if (_setAside || !_holdsLog) return false;
  _setAside = true;
  // A file that held nothing before this run is already this run's own.
  if (_runStart == 0) {
    _runLines.clear();
    return true;
  }
  std::filesystem::path previous = _path;
  previous += ".1";
  std::error_code error;
  std::filesystem::rename(_path, previous, error);
  const int fd = error ? -1 : OpenForAppending(_path);
  std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "a");
  if (!file) {
    // The lines stay in the earlier runs' file, which is where they were.
    if (fd >= 0) ::close(fd);
    if (!error) std::filesystem::rename(previous, _path, error);
    _runLines.clear();
    return false;
  }
  LockForTheRun(fd);
  // This run's lines move: first into the new file, then out of the old one.
  WriteAtStart(fd, _runLines);
  if (::ftruncate(::fileno(_file), _runStart) != 0) {
    // The old file keeps a copy of them; nothing is lost.
  }
  std::fclose(_file);
  _file = file;
  _runLines.clear();
  return true;
}

}  // namespace platform
