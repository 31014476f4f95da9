// What a power cut can leave of the desktop store, worked out from every
// write, sync and folder operation the store makes while a game saves (a
// recording disk under the real store): at any moment, data written since a
// file's last fsync may be lost, each 512-byte sector of it at any version
// since that sync, and the folder's renames, creations and removals since
// its last fsync may have reached the disk as any ordered subset. Every such
// state must load, and lose at most about 6 s of saves: the file is
// replaced at the first save at least 5 s after the last replacement, and
// the game saves at least every second.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "TemporaryFolder.h"
#include "engine/Log.h"
#include "platform/posix/FilePreferencesStore.h"
#include "platform/posix/StoreDisk.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kSector = 512;

// One operation, as the disk would see it.
struct Event {
  enum class Kind { Create, Write, Sync, Rename, Unlink, SyncFolder } kind = Kind::Write;
  int file = -1;         // the file written or synced, by identity
  std::string name;      // Create, Unlink: the name; Rename: the new name
  std::string from;      // Rename: the old name
  std::string contents;  // Write: the file's whole contents afterwards
  double savedUpTo = 0;  // the game time of the newest save asked for so far
};

Event Of(Event::Kind kind, int file = -1, std::string name = {}) {
  Event event;
  event.kind = kind;
  event.file = file;
  event.name = std::move(name);
  return event;
}

// The real disk, with every operation also written down.
class RecordingDisk : public platform::StoreDisk {
 public:
  int OpenOwn(const std::filesystem::path& path, bool fresh) override {
    const bool existed = std::filesystem::exists(path);
    const int fd = StoreDisk::OpenOwn(path, fresh);
    if (fd < 0) return fd;
    const std::string name = path.filename().string();
    if (!existed || !_names.count(name)) {
      _names[name] = _nextFile++;
      Add(Of(Event::Kind::Create, _names[name], name));
    }
    _open[fd] = _names[name];
    return fd;
  }
  int WriteAtStart(int fd, std::string_view text) override {
    const int result = StoreDisk::WriteAtStart(fd, text);
    std::string& contents = _contents[_open.at(fd)];
    if (contents.size() < text.size()) contents.resize(text.size());
    contents.replace(0, text.size(), text);
    Event event = Of(Event::Kind::Write, _open.at(fd));
    event.contents = contents;
    Add(event);
    return result;
  }
  int Sync(int fd) override {
    Add(Of(Event::Kind::Sync, _open.at(fd)));
    return StoreDisk::Sync(fd);
  }
  int Close(int fd) override {
    _open.erase(fd);
    return StoreDisk::Close(fd);
  }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    const std::string source = from.filename().string(), target = to.filename().string();
    Event event = Of(Event::Kind::Rename, _names.at(source), target);
    event.from = source;
    _names[target] = _names.at(source);
    _names.erase(source);
    Add(event);
    return StoreDisk::Rename(from, to);
  }
  int Unlink(const std::filesystem::path& path) override {
    const std::string name = path.filename().string();
    Add(Of(Event::Kind::Unlink, -1, name));
    _names.erase(name);
    return StoreDisk::Unlink(path);
  }
  int SyncFolder(const std::filesystem::path& folder) override {
    Add(Of(Event::Kind::SyncFolder));
    return StoreDisk::SyncFolder(folder);
  }
  Clock::time_point Now() const override { return Clock::time_point(std::chrono::milliseconds(_nowMs)); }

  void Advance(int milliseconds) { _nowMs += milliseconds; }
  void Saved(double gameSeconds) { _savedUpTo = gameSeconds; }
  const std::vector<Event>& Events() const { return _events; }

 private:
  void Add(Event event) {
    event.savedUpTo = _savedUpTo;
    _events.push_back(std::move(event));
  }

  std::vector<Event> _events;
  std::map<std::string, int> _names;  // what the folder holds now, by name
  std::map<int, int> _open;           // descriptor -> file
  std::map<int, std::string> _contents;
  int _nextFile = 0;
  long long _nowMs = 1'000'000;
  double _savedUpTo = 0;
};

// The files a power cut after the first `count` events may leave, one
// random pick among all it may leave.
std::map<std::string, std::string> CrashState(const std::vector<Event>& events, std::size_t count,
                                              const std::map<std::string, std::string>& before, std::mt19937& random) {
  // The last synced state of each file and the versions written since; the
  // folder as of its last sync and the operations since.
  std::map<int, std::string> synced;
  std::map<int, std::vector<std::string>> versions;
  std::map<std::string, int> folder;
  std::vector<const Event*> unsyncedFolder;
  int file = 1000;
  for (const auto& [name, contents] : before) {
    synced[file] = contents;
    folder[name] = file++;
  }
  std::map<int, int> recorded;  // the recording's file ids -> ours
  const auto own = [&](int id) { return recorded.count(id) ? recorded[id] : (recorded[id] = file++); };
  std::map<std::string, int> names = folder;  // as the running program saw it
  for (std::size_t i = 0; i < count; ++i) {
    const Event& event = events[i];
    switch (event.kind) {
      case Event::Kind::Create:
        if (names.count(event.name))
          recorded[event.file] = names[event.name];
        else {
          names[event.name] = own(event.file);
          unsyncedFolder.push_back(&event);
        }
        break;
      case Event::Kind::Write: versions[own(event.file)].push_back(event.contents); break;
      case Event::Kind::Sync:
        synced[own(event.file)] =
            versions[own(event.file)].empty() ? synced[own(event.file)] : versions[own(event.file)].back();
        versions[own(event.file)].clear();
        break;
      case Event::Kind::Rename:
        names[event.name] = names[event.from];
        names.erase(event.from);
        unsyncedFolder.push_back(&event);
        break;
      case Event::Kind::Unlink:
        names.erase(event.name);
        unsyncedFolder.push_back(&event);
        break;
      case Event::Kind::SyncFolder:
        // Everything up to here in the folder is on the disk.
        for (const Event* op : unsyncedFolder) {
          if (op->kind == Event::Kind::Create) folder[op->name] = own(op->file);
          if (op->kind == Event::Kind::Rename && folder.count(op->from)) {
            folder[op->name] = folder[op->from];
            folder.erase(op->from);
          }
          if (op->kind == Event::Kind::Unlink) folder.erase(op->name);
        }
        unsyncedFolder.clear();
        break;
    }
  }
  // The folder: any ordered subset of what came after its last sync.
  std::bernoulli_distribution coin(0.5);
  for (const Event* op : unsyncedFolder) {
    if (!coin(random)) continue;
    if (op->kind == Event::Kind::Create) folder[op->name] = own(op->file);
    if (op->kind == Event::Kind::Rename && folder.count(op->from)) {
      folder[op->name] = folder[op->from];
      folder.erase(op->from);
    }
    if (op->kind == Event::Kind::Unlink) folder.erase(op->name);
  }
  // Each file: its synced contents, each sector at any version since.
  std::map<std::string, std::string> state;
  for (const auto& [name, id] : folder) {
    std::vector<std::string> choices{synced[id]};
    for (const std::string& version : versions[id]) choices.push_back(version);
    std::string contents = choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
    for (std::size_t at = 0; at < contents.size(); at += kSector) {
      const std::string& from = choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
      for (std::size_t j = at; j < std::min(at + kSector, contents.size()); ++j)
        contents[j] = j < from.size() ? from[j] : '\0';
    }
    state[name] = contents;
  }
  return state;
}

class PowerCutTest : public testing::Test {
 protected:
  const TemporaryFolder _temporary{TemporaryFolder::Place::InMemory};
  const std::filesystem::path& _folder = _temporary.Path();
};

TEST_F(PowerCutTest, EveryStateAPowerCutCanLeaveLoadsAndLosesAtMostAboutSixSeconds) {
  const std::filesystem::path played = _folder / "played";
  std::filesystem::create_directories(played);
  // A store made durable by an earlier run: the save of game second 0.
  const std::map<std::string, std::string> before = {{"preferences.json", R"({"#":"save 1","Profile":"0"})"}};
  for (const auto& [name, contents] : before) std::ofstream(played / name, std::ios::binary) << contents;

  // A minute of play: a save every 0.1 to 1 s, sometimes several at once,
  // each holding the game time it was made at.
  RecordingDisk disk;
  std::mt19937 random(7);
  {
    engine::Log quiet([](engine::LogLevel, std::string_view) {});
    platform::FilePreferencesStore store(played / "preferences.json", quiet, {}, disk);
    // In whole milliseconds, so that a time reads back exactly.
    int time = 0;
    while (time < 60'000) {
      const int step = std::uniform_int_distribution<int>(100, 1000)(random);
      disk.Advance(step);
      time += step;
      disk.Saved(time / 1000.0);
      store.SetString("Profile", std::to_string(time / 1000.0));
    }
  }

  const std::vector<Event>& events = disk.Events();
  ASSERT_GT(events.size(), 100u);
  double worst = 0;
  int states = 0;
  for (std::size_t count = 0; count <= events.size(); ++count) {
    const double savedUpTo = count == 0 ? 0.0 : events[count - 1].savedUpTo;
    for (int pick = 0; pick < 8; ++pick, ++states) {
      const std::filesystem::path cut = _folder / "cut";
      std::filesystem::remove_all(cut);
      std::filesystem::create_directories(cut);
      for (const auto& [name, contents] : CrashState(events, count, before, random))
        std::ofstream(cut / name, std::ios::binary) << contents;
      engine::Log quiet([](engine::LogLevel, std::string_view) {});
      const platform::FilePreferencesStore store(cut / "preferences.json", quiet);
      ASSERT_TRUE(store.HasKey("Profile")) << "after " << count << " events";
      const double loaded = std::stod(store.GetString("Profile"));
      ASSERT_LE(loaded, savedUpTo) << "after " << count << " events";
      worst = std::max(worst, savedUpTo - loaded);
      ASSERT_LE(savedUpTo - loaded, 6.25) << "after " << count << " events";
    }
  }
  RecordProperty("crash_states", states);
  RecordProperty("worst_loss_ms", static_cast<int>(worst * 1000));
  std::printf("power cut: %d crash states from %zu operations, at most %.2f s of saves lost\n", states, events.size(),
              worst);
}

}  // namespace
