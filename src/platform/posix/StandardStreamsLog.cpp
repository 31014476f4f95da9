/*
 * Makes a log sink that writes each line to a standard stream, adds the newline and flushes.
 */
#include "platform/posix/StandardStreamsLog.h"

#include <cstdio>

namespace platform {

engine::Log::Sink StandardStreamsSink(bool errorsToStandardError) {
  return [errorsToStandardError](engine::LogLevel level, std::string_view line) {
    std::FILE* stream = level == engine::LogLevel::Error && errorsToStandardError ? stderr : stdout;
    // A string_view need not end in a zero byte, so the length is passed.
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
  };
}

}  // namespace platform
