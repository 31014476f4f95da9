#include "platform/posix/StoreFiles.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>

namespace platform {
namespace {

// Follows a chain of symbolic links to the file at its end, which need not
// exist. A loop stops after as many hops as the kernel allows.
std::filesystem::path FollowLinks(std::filesystem::path path) {
  std::error_code error;
  for (int hop = 0; hop < 40 && std::filesystem::is_symlink(path, error); ++hop) {
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

StoreFiles::StoreFiles(const std::filesystem::path& store) : _target(FollowLinks(store)) {}

std::filesystem::path StoreFiles::Folder() const {
  return _target.has_parent_path() ? _target.parent_path() : std::filesystem::path(".");
}

std::filesystem::path StoreFiles::Beside(const std::string& suffix) const {
  std::filesystem::path path = _target;
  path += suffix;
  return path;
}

std::filesystem::path StoreFiles::Slot(int index) const { return Beside(index == 0 ? ".recent-a" : ".recent-b"); }

std::filesystem::path StoreFiles::Temporary(pid_t pid) const { return Beside((".tmp" + std::to_string(pid)).c_str()); }

std::filesystem::path StoreFiles::Lock() const { return Beside(".lock"); }

std::filesystem::path StoreFiles::Apart(const std::string& key) const { return Beside("." + key); }

std::vector<std::filesystem::path> StoreFiles::RemoveLeftovers() const {
  std::vector<std::filesystem::path> removed;
  const std::string prefix = _target.filename().string() + ".tmp";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
    pid_t pid = 0;
    const char* digits = name.data() + prefix.size();
    const auto [end, failure] = std::from_chars(digits, name.data() + name.size(), pid);
    if (failure != std::errc() || end != name.data() + name.size() || pid <= 0) continue;
    // A temporary file of this very process is a leftover too: it has not
    // written one yet, so an earlier process with the same number did.
    if (pid != ::getpid() && Running(pid)) continue;
    if (::unlink(entry.path().c_str()) == 0) removed.push_back(entry.path());
  }
  return removed;
}

}  // namespace platform
