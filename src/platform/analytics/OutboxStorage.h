#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace platform {

// Where an analytics outbox keeps its lines beyond the program's memory (a
// file on the desktop). An outbox without one keeps them in memory only, and
// then links no file code (the browser build). Calls may throw; the outbox
// catches and reports.
class OutboxStorage {
 public:
  virtual ~OutboxStorage() = default;

  // Hands every non-empty line kept by earlier runs to `take`, oldest first.
  virtual void Load(const std::function<void(std::string)>& take) = 0;
  // False when the line could not be kept.
  virtual bool Append(const std::string& line) = 0;
  // Replaces everything kept with `lines`, whole or not at all.
  virtual bool Rewrite(const std::deque<std::string>& lines) = 0;
  // Where the lines go, for the log.
  virtual std::string Where() const = 0;
};

}  // namespace platform
