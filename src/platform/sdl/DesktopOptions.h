#pragma once
#include <optional>
#include <span>
#include <string>

namespace platform {

// The command line of `deskwork`.
struct DesktopOptions {
  std::string storePath;       // empty: the default preferences file
  std::string screenshotPath;  // empty: run interactively
  std::string importPath;      // empty: no save offered for import at the start
  int frames = 1;              // with a screenshot: frames drawn before it is taken
  bool developer = false;
  bool reducedMotion = false;  // as the desktop's own setting asks; the game's switch decides once set
  bool verbose = false;        // every log line on the terminal too, not only in the log file
  bool help = false;
  bool version = false;

  // Reads the arguments after the program name. On a mistake, writes what
  // was wrong into `error` and gives nothing.
  static std::optional<DesktopOptions> Parse(std::span<const char* const> arguments, std::string& error);
  static const char* Usage();
  // What --help prints: the usage, every option and the exit statuses.
  static const char* Help();
};

}  // namespace platform
