#include "platform/web/ConsoleLog.h"

#include <emscripten/emscripten.h>

namespace {

// The game's plain lines are the console's debug level, hidden unless asked
// for, so that a player who opens the console sees the page's own messages
// and the game's trouble first.
// clang-format off
EM_JS(void, deskwork_console_write, (int level, const char* line, int length), {
  const text = UTF8ToString(line, length);
  if (level == 2) console.error(text); else if (level == 1) console.warn(text); else console.debug(text);
});
// clang-format on

int ConsoleLevel(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Info: return 0;
    case engine::LogLevel::Warning: return 1;
    case engine::LogLevel::Error: return 2;
  }
  return 2;
}

}  // namespace

namespace platform {

engine::Log::Sink ConsoleLogSink() {
  return [](engine::LogLevel level, std::string_view line) {
    deskwork_console_write(ConsoleLevel(level), line.data(), static_cast<int>(line.size()));
  };
}

}  // namespace platform
