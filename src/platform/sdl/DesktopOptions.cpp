#include "platform/sdl/DesktopOptions.h"

#include <charconv>
#include <string_view>

namespace platform {

const char* DesktopOptions::Usage() {
  return "usage: deskwork [--store PATH] [--screenshot PATH [--frames N]] [--dev] [--verbose]";
}

const char* DesktopOptions::Help() {
  return "usage: deskwork [--store PATH] [--screenshot PATH [--frames N]] [--dev] [--verbose]\n"
         "       deskwork --help | --version\n"
         "Deskwork, the office game, in a window.\n"
         "\n"
         "  --store PATH       the preferences file (default $XDG_DATA_HOME/deskwork/preferences.json)\n"
         "  --screenshot PATH  draw, write the last frame as a PNG and quit; offscreen without a display\n"
         "  --frames N         with --screenshot: frames of 1/60 s drawn first (default 1)\n"
         "  --dev              the game's developer controls\n"
         "  --verbose          every log line on the terminal too; it always goes to\n"
         "                     $XDG_STATE_HOME/deskwork/deskwork.log (the last run's: deskwork.log.1)\n"
         "  -h, --help         this help\n"
         "  --version          the program's version\n"
         "\n"
         "Exit status: 0 after quitting, 1 when it cannot run (no GL context, no fonts, a screenshot\n"
         "it cannot write), 2 for bad options or no display, 3 when another game plays on the same store.\n";
}

std::optional<DesktopOptions> DesktopOptions::Parse(std::span<const char* const> arguments, std::string& error) {
  DesktopOptions options;
  bool framesGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    auto value = [&]() -> const char* {
      if (i + 1 < arguments.size()) return arguments[++i];
      error = std::string(argument) + " needs a value";
      return nullptr;
    };
    if (argument == "--dev") {
      options.developer = true;
    } else if (argument == "--verbose") {
      options.verbose = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--store" || argument == "--screenshot") {
      const char* text = value();
      if (!text) return std::nullopt;
      if (*text == '\0') {
        error = std::string(argument) + " needs a path";
        return std::nullopt;
      }
      (argument == "--store" ? options.storePath : options.screenshotPath) = text;
    } else if (argument == "--frames") {
      const char* text = value();
      if (!text) return std::nullopt;
      const std::string_view number = text;
      const auto [end, status] = std::from_chars(number.data(), number.data() + number.size(), options.frames);
      if (status != std::errc() || end != number.data() + number.size() || options.frames < 1) {
        error = "--frames needs a whole number of at least 1, not \"" + std::string(number) + "\"";
        return std::nullopt;
      }
      framesGiven = true;
    } else {
      error = "unknown option \"" + std::string(argument) + "\"";
      return std::nullopt;
    }
  }
  if (framesGiven && options.screenshotPath.empty()) {
    error = "--frames goes with --screenshot";
    return std::nullopt;
  }
  return options;
}

}  // namespace platform
