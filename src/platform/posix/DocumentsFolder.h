#pragma once
#include <filesystem>
#include <functional>

namespace platform {

// Where a desktop user keeps their documents, as the XDG user directories
// say: the DOCUMENTS entry of $XDG_CONFIG_HOME/user-dirs.dirs (what
// xdg-user-dir reads), then $XDG_DOCUMENTS_DIR, then ~/Documents, each only
// if that folder exists; otherwise the home folder itself.
class DocumentsFolder {
 public:
  // The environment's value of a name, or null when it has none.
  using Environment = std::function<const char*(const char* name)>;

  static std::filesystem::path Find(const Environment& environment);
  // The process's own environment.
  static std::filesystem::path Find();
};

}  // namespace platform
