#include "platform/posix/SaveFailureReport.h"

#include <cstring>

namespace platform {

std::string SaveFailureReport::Reason(const char* what, const std::filesystem::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

void SaveFailureReport::Failed(const std::string& reason) {
  if (reason == _reason) return;
  _reason = reason;
  _log->Error("The preferences could not be saved to " + _store + ": " + reason);
}

void SaveFailureReport::Saved() {
  if (_reason.empty()) return;
  _reason.clear();
  _log->Info("The preferences are saved to " + _store + " again");
}

}  // namespace platform
