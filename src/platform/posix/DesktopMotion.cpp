#include "platform/posix/DesktopMotion.h"

#include <cstdlib>
#include <string>

#include "platform/posix/RegularFile.h"

namespace platform {

namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

bool DesktopMotion::AnimationsOff(std::string_view settingsIni) {
  bool inSettings = false;
  bool off = false;
  while (!settingsIni.empty()) {
    const auto end = settingsIni.find('\n');
    const std::string_view line = Trim(settingsIni.substr(0, end));
    settingsIni = end == std::string_view::npos ? std::string_view{} : settingsIni.substr(end + 1);
    if (line.starts_with('[')) {
      inSettings = line == "[Settings]";
      continue;
    }
    const auto equals = line.find('=');
    if (!inSettings || equals == std::string_view::npos) continue;
    if (Trim(line.substr(0, equals)) != "gtk-enable-animations") continue;
    // GLib's key files read a boolean as true or false; GTK also takes 0 and 1.
    const std::string_view value = Trim(line.substr(equals + 1));
    off = value == "false" || value == "0";
  }
  return off;
}

std::filesystem::path DesktopMotion::SettingsFile() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
    return std::filesystem::path(config) / "gtk-3.0" / "settings.ini";
  const char* home = std::getenv("HOME");
  return home && *home ? std::filesystem::path(home) / ".config" / "gtk-3.0" / "settings.ini" : std::filesystem::path{};
}

bool DesktopMotion::PrefersReduced() {
  const std::filesystem::path file = SettingsFile();
  std::string text;
  // No file (most desktops that keep their settings elsewhere) asks for nothing.
  if (file.empty() || !RegularFile::Read(file, text).empty()) return false;
  return AnimationsOff(text);
}

}  // namespace platform
