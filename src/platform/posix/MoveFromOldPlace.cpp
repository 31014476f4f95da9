#include "platform/posix/MoveFromOldPlace.h"

#include <system_error>

namespace platform {

void MoveFromOldPlace(const std::filesystem::path& from, const std::filesystem::path& to, engine::Log& log) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(from, error) || std::filesystem::exists(to, error) || error) return;
  std::filesystem::create_directories(to.parent_path(), error);
  if (!error) std::filesystem::rename(from, to, error);
  if (error == std::errc::cross_device_link) {
    // Another file system: copy, and only then let go of the old one.
    error.clear();
    if (std::filesystem::copy_file(from, to, error) && !std::filesystem::remove(from, error)) {
      log.Info("Copied " + from.string() + " to " + to.string() + "; the old file could not be removed");
      return;
    }
  }
  if (error) {
    log.Error("The file " + from.string() + " could not be moved to " + to.string() + " (" + error.message() +
              "); it is left where it was");
    return;
  }
  log.Info("Moved " + from.string() + " to " + to.string());
}

}  // namespace platform
