#include "platform/sdl/DesktopOptions.h"

#include <charconv>
#include <string_view>

#include "platform/common/CommandLine.h"

namespace platform {

const char* DesktopOptions::Usage() {
  return "usage: deskwork [--store PATH] [--import FILE] [--screenshot PATH [--frames N]] [--reduced-motion] [--dev] [--verbose]";
}

const char* DesktopOptions::Help() {
  return "usage: deskwork [--store PATH] [--import FILE] [--screenshot PATH [--frames N]] [--reduced-motion] [--dev] [--verbose]\n"
         "       deskwork --help | --version\n"
         "Deskwork, the office game, in a window. A value follows its option or an '=' (--store=PATH).\n"
         "\n"
         "  --store PATH       the preferences file (default $XDG_DATA_HOME/deskwork/preferences.json)\n"
         "  --import FILE      offers the save in FILE for import once the game is up, as a file dropped\n"
         "                     on the window is (the office is replaced only when you confirm)\n"

         "  --screenshot PATH  draw, write the last frame as a PNG and quit; offscreen without a display\n"
         "  --frames N         with --screenshot: frames of 1/60 s drawn first (default 1)\n"
         "  --reduced-motion   the cues keep still (no shakes, sways or pulses, fewer particles), as\n"
         "                     when the desktop turns animations off (GTK's gtk-enable-animations);\n"
         "                     the \"Reduce motion\" switch in the settings, once set, decides instead\n"
         "  --dev              the game's developer controls\n"
         "  --verbose          every log line on the terminal too, and what a screen reader would\n"
         "                     hear (\"announce: ...\"); the log always goes to\n"
         "                     $XDG_STATE_HOME/deskwork/deskwork.log (the run before: deskwork.log.1)\n"
         "  -h, --help         this help\n"
         "  --version          the program's version\n"
         "\n"
         "Keys: Escape closes the open card or panel; Enter or Space presses its main button (the\n"
         "welcome's \"Let's go!\", \"Collect\", an employee's upgrade, \"Replace\"); M mutes or unmutes\n"
         "music and sound together.\n"
         "\n"
         "Exit status: 0 after quitting, 1 when it cannot run (no display, no GL context, no fonts, a\n"
         "screenshot it cannot write), 2 for bad options, 3 when another game plays on the same store.\n";
}

std::optional<DesktopOptions> DesktopOptions::Parse(std::span<const char* const> arguments, std::string& error) {
  static constexpr CommandLine::Option kOptions[] = {
      {"--store", true},
      {"--screenshot", true},
      {"--frames", true},
      {"--import", true},
      {"--dev"},
      {"--reduced-motion"},
      {"--verbose"},
      {"--help"},
      {"-h"},
      {"--version"},
  };
  const auto items = CommandLine::Read(arguments, kOptions, error);
  if (!items) return std::nullopt;
  DesktopOptions options;
  bool framesGiven = false;
  for (const CommandLine::Item& item : *items) {
    const std::string_view name = item.name;
    if (item.IsOperand()) {
      error = "unexpected argument \"" + item.value + "\"";
      return std::nullopt;
    } else if (name == "--dev") {
      options.developer = true;
    } else if (name == "--reduced-motion") {
      options.reducedMotion = true;
    } else if (name == "--verbose") {
      options.verbose = true;
    } else if (name == "--help" || name == "-h") {
      options.help = true;
    } else if (name == "--version") {
      options.version = true;
    } else if (name == "--frames") {
      const std::string_view number = item.value;
      const auto [end, status] = std::from_chars(number.data(), number.data() + number.size(), options.frames);
      if (status != std::errc() || end != number.data() + number.size() || options.frames < 1) {
        error = "--frames needs a whole number of at least 1, not \"" + item.value + "\"";
        return std::nullopt;
      }
      framesGiven = true;
    } else if (item.value.empty()) {
      error = std::string(name) + " needs a path";
      return std::nullopt;
    } else {
      (name == "--store"        ? options.storePath
       : name == "--screenshot" ? options.screenshotPath
                                : options.importPath) = item.value;
    }
  }
  if (framesGiven && options.screenshotPath.empty()) {
    error = "--frames goes with --screenshot";
    return std::nullopt;
  }
  return options;
}

}  // namespace platform
