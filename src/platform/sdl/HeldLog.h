#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace platform {

// A log for work done on a second thread: its lines wait, in order, until
// the main thread has joined that thread and releases them into its own
// sink, so that they come out where one thread doing the same work in turn
// would have written them. From then on its lines go straight to that sink.
class HeldLog {
 public:
  HeldLog() : _log([this](engine::LogLevel level, std::string_view text) { _held.push_back({level, std::string(text)}); }) {}
  HeldLog(const HeldLog&) = delete;
  HeldLog& operator=(const HeldLog&) = delete;

  engine::Log& Log() { return _log; }
  // Only once the thread that wrote to it has been joined.
  void Release(const engine::Log::Sink& sink) {
    for (const engine::LogLine& line : std::exchange(_held, {})) sink(line.level, line.text);
    _log.SetSink(sink);
  }

 private:
  std::vector<engine::LogLine> _held;
  engine::Log _log;
};

}  // namespace platform
