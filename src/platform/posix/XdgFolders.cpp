#include "platform/posix/XdgFolders.h"

#include <cstdlib>

namespace platform {
namespace {

std::filesystem::path GameFolder(const char* variable, const std::filesystem::path& underHome) {
  // A relative folder is no base folder: the XDG rules say to ignore it.
  if (const char* base = std::getenv(variable); base && std::filesystem::path(base).is_absolute())
    return std::filesystem::path(base) / "deskwork";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / underHome / "deskwork";
}

}  // namespace

std::filesystem::path XdgFolders::Data() { return GameFolder("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path XdgFolders::State() { return GameFolder("XDG_STATE_HOME", ".local/state"); }

}  // namespace platform
