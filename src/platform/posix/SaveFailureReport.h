#pragma once
#include <filesystem>
#include <string>

#include "engine/Log.h"

namespace platform {

// The log lines of failed saves. The game saves every second, so a store
// that keeps failing (a full disk, a folder made read-only) is said once,
// with the reason, and again only when the reason changes or saving works
// again, instead of thousands of times an hour.
class SaveFailureReport {
 public:
  SaveFailureReport(std::string store, engine::Log& log) : _store(std::move(store)), _log(&log) {}

  // The reason of a failed disk operation: "<what> <path>: <strerror>".
  static std::string Reason(const char* what, const std::filesystem::path& path, int error);

  void Failed(const std::string& reason);
  void Saved();

 private:
  std::string _store;
  engine::Log* _log;
  std::string _reason;  // of the failure last said; empty while saving works
};

}  // namespace platform
