#include "platform/posix/StoreDisk.h"

#include <unistd.h>

#include <cstdio>

#include "platform/posix/FileWrite.h"
#include "platform/posix/RegularFile.h"

namespace platform {

int StoreDisk::OpenOwn(const std::filesystem::path& path, bool fresh) { return RegularFile::OpenOwn(path, fresh); }

int StoreDisk::WriteAtStart(int fd, std::string_view text) { return platform::WriteAtStart(fd, text); }

int StoreDisk::Sync(int fd) { return ::fsync(fd); }

int StoreDisk::Close(int fd) { return ::close(fd); }

int StoreDisk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str());
}

int StoreDisk::Unlink(const std::filesystem::path& path) { return ::unlink(path.c_str()); }

int StoreDisk::SyncFolder(const std::filesystem::path& folder) { return RegularFile::SyncFolder(folder); }

StoreDisk& StoreDisk::System() {
  static StoreDisk disk;
  return disk;
}

}  // namespace platform
