#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The game's log: plain lines, warnings (something the player goes without,
// such as sound) and error lines, handed to one sink. The platform decides
// where they go (a log file, the terminal, the browser console); tests
// capture them with CapturedLog.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  Log() = default;
  explicit Log(Sink sink) : _sink(std::move(sink)) {}
  virtual ~Log() = default;

  void Info(std::string_view line) { Write(LogLevel::Info, line); }
  void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  void Error(std::string_view line) { Write(LogLevel::Error, line); }

 protected:
  virtual void Write(LogLevel level, std::string_view line) {
    if (_sink) _sink(level, line);
  }

 private:
  Sink _sink;
};

struct LogLine {
  LogLevel level;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

// A log that keeps every line, for tests and tools.
class CapturedLog : public Log {
 public:
  const std::vector<LogLine>& Lines() const { return _lines; }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const LogLine& line : _lines) texts.push_back(line.text);
    return texts;
  }
  void Clear() { _lines.clear(); }

 protected:
  void Write(LogLevel level, std::string_view line) override {
    _lines.push_back({level, std::string(line)});
    Log::Write(level, line);
  }

 private:
  std::vector<LogLine> _lines;
};

}  // namespace engine
