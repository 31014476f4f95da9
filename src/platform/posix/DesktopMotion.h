#pragma once
#include <filesystem>
#include <string_view>

namespace platform {

// Whether the desktop asks for less motion. SDL 2 has no way to ask; what
// the desktop says is GTK's "gtk-enable-animations" setting in the [Settings]
// group of $XDG_CONFIG_HOME/gtk-3.0/settings.ini (or ~/.config/...), which
// GTK desktops and their settings tools write. Off there means reduced motion.
struct DesktopMotion {
  static bool PrefersReduced();
  // The settings file's text: true when it turns the animations off.
  static bool AnimationsOff(std::string_view settingsIni);
  static std::filesystem::path SettingsFile();
};

}  // namespace platform
