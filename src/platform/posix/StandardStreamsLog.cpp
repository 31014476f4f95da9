#include "platform/posix/StandardStreamsLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform {
namespace {

void WriteLine(std::FILE* stream, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

}  // namespace

std::string LogFileLine(engine::LogLevel level, std::string_view line, std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const std::time_t seconds = system_clock::to_time_t(time);
  const auto milliseconds = duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
  std::tm local{};
  ::localtime_r(&seconds, &local);
  char stamp[40];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
  const int minutes = static_cast<int>(local.tm_gmtoff / 60);
  const int away = minutes < 0 ? -minutes : minutes;
  char zone[48];
  std::snprintf(zone, sizeof zone, ".%03d%c%02d:%02d", static_cast<int>(milliseconds), minutes < 0 ? '-' : '+',
                away / 60 % 100, away % 60);
  const char* name = level == engine::LogLevel::Info      ? "INFO"
                     : level == engine::LogLevel::Warning ? "WARNING"
                                                          : "ERROR";
  return std::string(stamp) + zone + " " + name + " " + std::string(line);
}

engine::Log::Sink StandardStreamsSink(bool errorsToStandardError) {
  return [errorsToStandardError](engine::LogLevel level, std::string_view line) {
    WriteLine(level != engine::LogLevel::Info && errorsToStandardError ? stderr : stdout, line);
  };
}

engine::Log::Sink LogFileSink(std::shared_ptr<LogFile> file, bool verbose) {
  if (!file) return StandardStreamsSink();
  return [file = std::move(file), terminal = verbose ? StandardStreamsSink() : engine::Log::Sink()](
             engine::LogLevel level, std::string_view line) {
    file->Write(LogFileLine(level, line, std::chrono::system_clock::now()));
    if (terminal) {
      terminal(level, line);
    } else if (level != engine::LogLevel::Info) {
      WriteLine(stderr, line);
    }
  };
}

}  // namespace platform
