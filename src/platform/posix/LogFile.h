#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A program's log file, one per run: starting a run keeps the previous
// run's file as NAME.1 (replacing the one before it) and begins an empty
// file, unless a game still running holds the log: then this run's lines
// follow its own. Every line is flushed as it is written, so that a crash
// or a kill loses nothing that was logged.
class LogFile {
 public:
  // Nothing when the folder cannot be made or the file cannot be opened;
  // `problem` then says why.
  static std::unique_ptr<LogFile> Start(const std::filesystem::path& path, std::string& problem);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  void Write(std::string_view line);
  const std::filesystem::path& Path() const { return _path; }

 private:
  LogFile(std::filesystem::path path, std::FILE* file) : _path(std::move(path)), _file(file) {}

  std::filesystem::path _path;
  std::FILE* _file;
};

}  // namespace platform
