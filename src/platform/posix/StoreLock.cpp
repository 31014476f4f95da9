#include "platform/posix/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// The lock file, made if need be; where it can't be written, the file that
// is there, read-only (flock needs no write access). -1 with errno set when
// there is no regular file to lock.
int OpenLockFile(const std::filesystem::path& path) {
  const int fd = RegularFile::OpenOwn(path, false);
  if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS && errno != EISDIR)) return fd;
  const int error = errno;
  const int readOnly = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat status {};
  if (readOnly >= 0 && ::fstat(readOnly, &status) == 0 && S_ISREG(status.st_mode)) return readOnly;
  if (readOnly >= 0) ::close(readOnly);
  errno = error;
  return -1;
}

// 0, or errno (EWOULDBLOCK: another program holds it).
int LockNow(int fd) {
  int locked = 0;
  do locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  return locked == 0 ? 0 : errno;
}

// Whether `path` still names the file open as `fd`: a lock on a file removed
// or replaced since is a lock nobody else looks at.
bool NamesFile(const std::filesystem::path& path, int fd) {
  struct stat named {
  }, held{};
  return ::stat(path.c_str(), &named) == 0 && ::fstat(fd, &held) == 0 && named.st_dev == held.st_dev &&
         named.st_ino == held.st_ino;
}

std::string CannotLock(const std::filesystem::path& store, int error) {
  return "the store " + store.string() + " cannot be locked (" + std::strerror(error) +
         "), and a game plays on a store only while it holds its lock";
}

}  // namespace

std::optional<StoreLock> StoreLock::Take(std::string_view program, const std::filesystem::path& store) {
  const StoreFiles files(store);
  std::error_code ignored;
  std::filesystem::create_directories(files.Folder(), ignored);
  // A lock file removed between the open and the lock is tried again.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int fd = OpenLockFile(files.Lock());
    if (fd < 0) {
      Say(program, CannotLock(store, errno));
      return std::nullopt;
    }
    if (const int error = LockNow(fd); error != 0) {
      ::close(fd);
      Say(program, error == EWOULDBLOCK ? "the store " + store.string() + " is in use by another game"
                                        : CannotLock(store, error));
      return std::nullopt;
    }
    if (NamesFile(files.Lock(), fd)) return StoreLock(fd, files.Lock());
    ::close(fd);
  }
  Say(program, CannotLock(store, EAGAIN));
  return std::nullopt;
}

StoreLock::Hold StoreLock::Renew() {
  if (NamesFile(_path, _fd)) return Hold::Kept;
  std::error_code ignored;
  std::filesystem::create_directories(_path.parent_path(), ignored);
  const int fd = OpenLockFile(_path);
  // No file can be made there: no other game can lock one either.
  if (fd < 0) return Hold::Kept;
  if (const int error = LockNow(fd); error != 0) {
    ::close(fd);
    return error == EWOULDBLOCK ? Hold::Lost : Hold::Kept;
  }
  ::close(_fd);
  _fd = fd;
  return Hold::Restored;
}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    if (_fd >= 0) ::close(_fd);
    _fd = std::exchange(other._fd, -1);
    _path = std::move(other._path);
  }
  return *this;
}

StoreLock::~StoreLock() {
  if (_fd >= 0) ::close(_fd);
}

}  // namespace platform
