#include "platform/posix/LogFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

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

std::unique_ptr<LogFile> LogFile::Start(const std::filesystem::path& path, std::string& problem) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    problem = "the folder " + path.parent_path().string() + " cannot be made (" + error.message() + ")";
    return nullptr;
  }
  int fd = OpenForAppending(path);
  if (fd >= 0 && LockForTheRun(fd)) {
    // No game is writing the last run's log: keep it as NAME.1 and begin a
    // new one. While one is (a second start, which its store lock may turn
    // away), this run's lines follow that game's instead of setting its log
    // aside under it.
    std::filesystem::path previous = path;
    previous += ".1";
    std::filesystem::rename(path, previous, error);
    if (!error) {
      ::close(fd);
      fd = OpenForAppending(path);
      if (fd >= 0) LockForTheRun(fd);
    }
  }
  std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "a");
  if (!file) {
    problem = "the log file " + path.string() + " cannot be written (" + std::strerror(errno) + ")";
    if (fd >= 0) ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<LogFile>(new LogFile(path, file));
}

LogFile::~LogFile() { std::fclose(_file); }

void LogFile::Write(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), _file);
  std::fputc('\n', _file);
  std::fflush(_file);
}

}  // namespace platform
