#pragma once
#include <filesystem>
#include <string>

namespace platform {

// The file operations of the preferences store, made safe against what may
// sit at a path: nothing that is not a regular file is opened (a FIFO would
// block start-up, a device could be anything), and nothing is followed
// through a symbolic link planted at a name the store writes.
class RegularFile {
 public:
  // Reads the whole file into `text`. Gives an empty string, or why it
  // could not.
  static std::string Read(const std::filesystem::path& path, std::string& text);
  // Opens a file of the store's own for writing, mode 0600, creating it, and
  // replacing a symbolic link or other non-regular entry at the name. With
  // `fresh` the file must be new (O_EXCL). Gives the descriptor, or -1 with
  // errno set.
  static int OpenOwn(const std::filesystem::path& path, bool fresh);
  // fsync of the folder, which makes a rename in it durable; 0 or errno.
  static int SyncFolder(const std::filesystem::path& folder);
};

}  // namespace platform
