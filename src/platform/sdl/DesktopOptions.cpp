/*
 * Turns the command line into a DesktopOptions value in one pass from left to right, then checks
 * the rule that spans two options. Parsing stops at the first mistake, with its message in error
 * and no options returned. When an option is repeated, the later value wins.
 */
#include "platform/sdl/DesktopOptions.h"

#include <charconv>
#include <string_view>

namespace platform {

const char* DesktopOptions::Usage() {
  return "usage: deskwork [--store PATH] [--screenshot PATH [--frames N]] [--dev]";
}

std::optional<DesktopOptions> DesktopOptions::Parse(std::span<const char* const> arguments, std::string& error) {
  DesktopOptions options;
  bool framesGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Takes the next argument and moves i past it, so the loop does not read it as an option. It
    // is taken whatever it looks like: in "--store --dev" the path is "--dev".
    auto value = [&]() -> const char* {
      if (i + 1 < arguments.size()) return arguments[++i];
      error = std::string(argument) + " needs a value";
      return nullptr;
    };
    if (argument == "--dev") {
      options.developer = true;
    } else if (argument == "--store" || argument == "--screenshot") {
      const char* text = value();
      if (!text) return std::nullopt;
      // An empty path means "not given" in the options, so it can't be accepted as a value.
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
      // from_chars stops at the first character that doesn't fit, so "12x" parses as 12 but leaves
      // end short of the text's end. A number too large for an int comes back as an error status.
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
  // Checked after the loop so that the two options may come in either order. The flag is needed
  // because frames is 1 by default, which looks the same as "--frames 1".
  if (framesGiven && options.screenshotPath.empty()) {
    error = "--frames goes with --screenshot";
    return std::nullopt;
  }
  return options;
}

}  // namespace platform
