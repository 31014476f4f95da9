#include "platform/posix/StandardStreamsLog.h"

#include <cstdio>

namespace platform {
namespace {

void WriteLine(std::FILE* stream, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

}  // namespace

engine::Log::Sink StandardStreamsSink(bool errorsToStandardError) {
  return [errorsToStandardError](engine::LogLevel level, std::string_view line) {
    WriteLine(level != engine::LogLevel::Info && errorsToStandardError ? stderr : stdout, line);
  };
}

engine::Log::Sink LogFileSink(std::shared_ptr<LogFile> file, bool verbose) {
  if (!file) return StandardStreamsSink();
  return [file = std::move(file), terminal = verbose ? StandardStreamsSink() : engine::Log::Sink()](
             engine::LogLevel level, std::string_view line) {
    file->Write(line);
    if (terminal) {
      terminal(level, line);
    } else if (level != engine::LogLevel::Info) {
      WriteLine(stderr, line);
    }
  };
}

}  // namespace platform
