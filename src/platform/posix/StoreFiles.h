#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The names of the files that make up one preferences store, all in the
// folder of the store file itself:
//   <store>             the preferences, replaced whole now and then
//   <store>.recent-a/-b the two recent-save slots, written in place between
//   <store>.tmp<pid>    a replacement being written by process <pid>
//   <store>.lock        held by the one game that plays on the store
//   <store>.<key>       the value of a key kept apart (see FilePreferencesStore)
// A store path that is a symbolic link stands for the file it names (even
// one that does not exist yet): that file is replaced, the link stays.
class StoreFiles {
 public:
  explicit StoreFiles(const std::filesystem::path& store);

  const std::filesystem::path& Target() const { return _target; }
  std::filesystem::path Folder() const;
  std::filesystem::path Slot(int index) const;
  std::filesystem::path Temporary(pid_t pid) const;
  std::filesystem::path Lock() const;
  std::filesystem::path Apart(const std::string& key) const;

  // Removes the temporary files of this store whose process no longer runs
  // (left by a crash or a kill); gives their names.
  std::vector<std::filesystem::path> RemoveLeftovers() const;

 private:
  std::filesystem::path Beside(const std::string& suffix) const;

  std::filesystem::path _target;
};

}  // namespace platform
