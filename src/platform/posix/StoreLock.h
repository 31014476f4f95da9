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
  // Nothing when another program holds it, or when no lock can be had at all
  // (a folder at the lock file's name, a folder where none can be made): the
  // program must then exit with status 3, and it has said why on standard
  // error in one line that names the store. A lock file that can't be
  // written (mode 0444) is locked through a descriptor that only reads.
  static std::optional<StoreLock> Take(std::string_view program, const std::filesystem::path& store);

  StoreLock(StoreLock&& other) noexcept : _fd(std::exchange(other._fd, -1)), _path(std::move(other._path)) {}
  StoreLock& operator=(StoreLock&& other) noexcept;
  ~StoreLock();

  // Whether the lock still guards the store. A lock file removed while the
  // game runs (by hand, by a cleaner) leaves a lock that nobody looks at:
  // the file is then made again at its name and locked, so that a game
  // started later still finds the store in use. Lost: a game started in
  // between holds the new file, and this one must stop saving.
  enum class Hold { Kept, Restored, Lost };
  Hold Renew();

  static constexpr int InUseStatus = 3;

 private:
  StoreLock(int fd, std::filesystem::path path) : _fd(fd), _path(std::move(path)) {}

  int _fd;
  std::filesystem::path _path;  // the lock file
};

}  // namespace platform
