#pragma once
#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A program's log file. A run's lines follow the current file's until the
// run proves to be one worth a file of its own (the game's window is open):
// then SetEarlierRunsAside keeps the file as NAME.1 (replacing the one
// before it) and begins a new one with this run's lines so far. So a start
// that fails (no display) adds its lines to the last good run's log instead
// of pushing that log away. While another game holds the log, this run's
// lines follow that game's and nothing is set aside. Every line is flushed
// as it is written, so that a crash or a kill loses nothing that was logged.
class LogFile {
 public:
  // Nothing when the folder cannot be made or the file cannot be opened;
  // `problem` then says why.
  static std::unique_ptr<LogFile> Start(const std::filesystem::path& path, std::string& problem);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  void Write(std::string_view line);
  // Once a run: afterwards every line goes to the new file only. False (and
  // the lines stay where they are) when the file could not be set aside.
  bool SetEarlierRunsAside();
  const std::filesystem::path& Path() const { return _path; }

 private:
  LogFile(std::filesystem::path path, std::FILE* file, bool holdsLog, off_t runStart);

  std::filesystem::path _path;
  std::FILE* _file;
  bool _holdsLog;   // no other game writes this log
  off_t _runStart;  // where this run's lines begin in the file
  bool _setAside = false;
  std::string _runLines;  // this run's lines, until they move to a file of their own
};

}  // namespace platform
