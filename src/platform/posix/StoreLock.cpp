#include "platform/posix/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/posix/RegularFile.h"
#include "platform/posix/StoreFiles.h"

namespace platform {
namespace {

void Say(std::string_view program, const std::string& line) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), line.c_str());
}

std::string CannotLock(const std::filesystem::path& store, int error) {
  return "the store " + store.string() + " cannot be locked (" + std::strerror(error) + "); playing on without the lock";
}

}  // namespace

std::optional<StoreLock> StoreLock::Take(std::string_view program, const std::filesystem::path& store) {
  const StoreFiles files(store);
  std::error_code ignored;
  std::filesystem::create_directories(files.Folder(), ignored);
  const int fd = RegularFile::OpenOwn(files.Lock(), false);
  if (fd < 0) {
    Say(program, CannotLock(store, errno));
    return StoreLock(-1);
  }
  int locked = 0;
  do locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked == 0) return StoreLock(fd);
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) {
    Say(program, "the store " + store.string() + " is in use by another game");
    return std::nullopt;
  }
  Say(program, CannotLock(store, error));
  return StoreLock(-1);
}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    if (_fd >= 0) ::close(_fd);
    _fd = std::exchange(other._fd, -1);
  }
  return *this;
}

StoreLock::~StoreLock() {
  if (_fd >= 0) ::close(_fd);
}

}  // namespace platform
