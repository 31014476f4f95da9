#pragma once
#include <filesystem>

#include "platform/analytics/OutboxStorage.h"

namespace platform {

// An analytics outbox's lines as a file of JSON lines: appended to while
// the outbox has room, written anew beside the old one and renamed over it
// once lines must go, so that the file is always whole.
class OutboxFile : public OutboxStorage {
 public:
  explicit OutboxFile(std::filesystem::path path) : _path(std::move(path)) {}

  void Load(const std::function<void(std::string)>& take) override;
  bool Append(const std::string& line) override;
  bool Rewrite(const std::deque<std::string>& lines) override;
  std::string Where() const override { return _path.string(); }

 private:
  std::filesystem::path _path;
};

}  // namespace platform
