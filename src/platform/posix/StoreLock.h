#pragma once
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

// One game per store: two games saving into the same preferences would
// overwrite each other's progress every second, the last writer winning.
// A program that plays on a store holds an advisory lock (flock) on the
// lock file beside it (StoreFiles) for as long as it runs; the kernel lets
// it go when the program ends, however it ends.
class StoreLock {
 public:
  // Takes the lock of the store at `store` for `program`, without waiting.
  // Nothing when another program holds it: this one must exit with status 3,
  // and it has said so on standard error in one line that names the store.
  // A lock that cannot be taken at all (a folder that cannot be written) is
  // said too, and the program plays on without one.
  static std::optional<StoreLock> Take(std::string_view program, const std::filesystem::path& store);

  StoreLock(StoreLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
  StoreLock& operator=(StoreLock&& other) noexcept;
  ~StoreLock();

  static constexpr int InUseStatus = 3;

 private:
  explicit StoreLock(int fd) : _fd(fd) {}

  int _fd;  // -1 when playing without the lock
};

}  // namespace platform
