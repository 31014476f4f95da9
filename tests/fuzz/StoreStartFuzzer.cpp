// Feeds arbitrary bytes to the desktop store's start: the input is cut into
// the store file, its two recent-save slots and the backup kept apart (at
// each "\n#--\n"; a part left out is a file that is not there). What must hold
// for every input: no crash, hang or sanitizer report; a store that started
// takes a save, which the next start reads back; and what it writes is no
// larger than a few times what it found.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "TemporaryFolder.h"
#include "engine/Log.h"
#include "platform/posix/FilePreferencesStore.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// A folder of this process's own, in memory where there is one: the store
// syncs every replacement.
const std::filesystem::path& Folder() {
  static const TemporaryFolder folder(TemporaryFolder::Place::InMemory);
  return folder.Path();
}

std::uintmax_t BytesInFolder() {
  std::uintmax_t total = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Folder()))
    if (entry.path().filename().string().find(".damaged") == std::string::npos && entry.is_regular_file())
      total += entry.file_size();
  return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) std::filesystem::remove_all(entry.path());
  const std::filesystem::path store = Folder() / "preferences.json";
  const std::vector<std::string> names = {"preferences.json", "preferences.json.recent-a", "preferences.json.recent-b",
                                          "preferences.json.Profile.backup"};
  std::size_t at = 0;
  for (const std::string& name : names) {
    if (at > input.size()) break;
    const std::size_t cut = input.find("\n#--\n", at);
    const std::string_view part = input.substr(at, cut == std::string_view::npos ? std::string_view::npos : cut - at);
    if (!part.empty()) std::ofstream(Folder() / name, std::ios::binary) << part;
    at = cut == std::string_view::npos ? input.size() + 1 : cut + 5;
  }

  engine::Log quiet([](engine::LogLevel, std::string_view) {});
  const std::vector<std::string> apart{"Profile.backup"};
  {
    platform::FilePreferencesStore started(store, quiet, apart);
    started.SetString("Profile", "saved");
    started.SetString("Profile.backup", "kept");
  }
  Require(BytesInFolder() <= 3 * size + 4096, "the store wrote more than a few times what it found");
  platform::FilePreferencesStore again(store, quiet, apart);
  Require(again.GetString("Profile") == "saved", "a save did not come back at the next start");
  Require(again.GetString("Profile.backup") == "kept", "the backup did not come back at the next start");
  return 0;
}
