#pragma once
#include <string>
#include <string_view>

namespace engine {
class LocalClock;
class Log;
}  // namespace engine

// Loads a save document exactly as the game does at start-up (from a
// preferences store holding it under "Profile", through ProfileStorage) and
// writes the resulting profile back out: what the game would store next.
class SaveDocumentNormalizer {
 public:
  struct Result {
    std::string document;  // the written profile, without a trailing newline
    bool loaded = false;   // false: the document was unreadable and `document` is a fresh profile
  };

  // The storage's log lines (the failure path, a repair) go to `log`.
  static Result Normalize(std::string_view stored, engine::LocalClock& clock, engine::Log& log);
};
