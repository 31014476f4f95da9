#pragma once
#include <chrono>
#include <filesystem>
#include <string_view>

namespace platform {

// What the preferences store does to the disk when it writes, and the clock
// it keeps the durable replacements by: the system's, or a test's that
// records every write and sync to work out what a power cut could leave.
// Each gives what the system call gives (a descriptor, or 0; -1 with errno
// set), WriteAtStart 0 or the errno.
class StoreDisk {
 public:
  virtual ~StoreDisk() = default;
  virtual int OpenOwn(const std::filesystem::path& path, bool fresh);
  virtual int WriteAtStart(int fd, std::string_view text);
  virtual int Sync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual int Unlink(const std::filesystem::path& path);
  // 0, or the errno.
  virtual int SyncFolder(const std::filesystem::path& folder);
  virtual std::chrono::steady_clock::time_point Now() const { return std::chrono::steady_clock::now(); }

  // The system's disk and clock.
  static StoreDisk& System();
};

}  // namespace platform
