#include "platform/posix/SaveFailureReport.h"

namespace platform {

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
