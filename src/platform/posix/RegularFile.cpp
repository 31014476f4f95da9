#include "platform/posix/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

std::string RegularFile::Read(const std::filesystem::path& path, std::string& text) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::strerror(errno);
  if (!S_ISREG(status.st_mode)) return "not a regular file";
  // O_NONBLOCK: should the entry turn into a FIFO between stat and open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  std::string reason;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) reason = "not a regular file";
  text.clear();
  char chunk[16384];
  while (reason.empty()) {
    const ssize_t count = ::read(fd, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) reason = std::strerror(errno);
    if (count <= 0) break;
    text.append(chunk, static_cast<std::size_t>(count));
  }
  ::close(fd);
  return reason;
}

int RegularFile::OpenOwn(const std::filesystem::path& path, bool fresh) {
  const int flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (fresh ? O_EXCL : 0);
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::open(path.c_str(), flags, 0600);
    struct stat status {};
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) return fd;
    const int error = fd >= 0 ? EEXIST : errno;
    if (fd >= 0) ::close(fd);
    // A link (ELOOP), a leftover of ours or something else at the name: the
    // name is the store's, so what sits there goes, and the next open
    // creates the file afresh.
    if (attempt > 0 || (error != ELOOP && error != EEXIST) || ::unlink(path.c_str()) != 0) {
      errno = error;
      return -1;
    }
  }
  errno = EEXIST;
  return -1;
}

int RegularFile::SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int result = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return result;
}

}  // namespace platform
