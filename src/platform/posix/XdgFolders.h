#pragma once
#include <filesystem>

namespace platform {

// The game's folders under the per-user base folders of the XDG rules: what
// the player keeps (the preferences, the save) is data; what a run leaves
// behind for later runs or for a look afterwards (the log, the analytics
// outbox) is state.
struct XdgFolders {
  // $XDG_DATA_HOME/deskwork, or ~/.local/share/deskwork.
  static std::filesystem::path Data();
  // $XDG_STATE_HOME/deskwork, or ~/.local/state/deskwork.
  static std::filesystem::path State();
};

}  // namespace platform
