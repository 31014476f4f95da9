/*
 * Hands each log line to JavaScript, where a nonzero flag picks console.error over console.log.
 */
#include "platform/web/ConsoleLog.h"

#include <emscripten/emscripten.h>

namespace {

EM_JS(void, deskwork_console_write, (int error, const char* line, int length), {
  const text = UTF8ToString(line, length);
  if (error) console.error(text); else console.log(text);
});

}  // namespace

namespace platform {

engine::Log::Sink ConsoleLogSink() {
  return [](engine::LogLevel level, std::string_view line) {
    // A string_view need not end in a zero byte, so its length goes along.
    deskwork_console_write(level == engine::LogLevel::Error ? 1 : 0, line.data(), static_cast<int>(line.size()));
  };
}

}  // namespace platform
