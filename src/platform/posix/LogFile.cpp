#include "platform/posix/LogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

std::unique_ptr<LogFile> LogFile::Start(const std::filesystem::path& path, std::string& problem) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    problem = "the folder " + path.parent_path().string() + " cannot be made (" + error.message() + ")";
    return nullptr;
  }
  std::filesystem::path previous = path;
  previous += ".1";
  if (std::filesystem::exists(path, error)) std::filesystem::rename(path, previous, error);
  // A log may hold a save document (an unreadable one is logged whole):
  // it is the player's own, like the preferences file.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "w");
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
