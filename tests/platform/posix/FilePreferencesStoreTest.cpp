#include "platform/posix/FilePreferencesStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "TemporaryFolder.h"
#include "platform/posix/FileWrite.h"
#include "platform/posix/StoreText.h"

namespace {

class FilePreferencesStoreTest : public testing::Test {
 protected:
  static std::string Contents(const std::filesystem::path& path) { return TemporaryFolder::Contents(path); }
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_path.parent_path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path Beside(const char* suffix) const {
    std::filesystem::path path = _path;
    path += suffix;
    return path;
  }
  static void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  // A store that stays open as long as the test: every save after the
  // first goes to a slot.
  platform::FilePreferencesStore Open() { return {_path, _log, std::chrono::hours(1)}; }
  // Runs `saves` on the store in a child process that then dies without
  // closing it, as a kill would leave it.
  void SaveAndDie(const std::function<void(platform::FilePreferencesStore&)>& saves) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      engine::Log quiet;
      auto* store = new platform::FilePreferencesStore(_path, quiet, std::chrono::hours(1));
      saves(*store);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
  }

  const TemporaryFolder _temporary;
  const std::filesystem::path _folder = _temporary.Path();
  const std::filesystem::path _path = _folder / "deskwork" / "preferences.json";
  engine::CapturedLog _log;
};

TEST_F(FilePreferencesStoreTest, ValuesSurviveARestartAndNoTemporaryFileIsLeft) {
  {
    platform::FilePreferencesStore store(_path, _log);
    EXPECT_FALSE(store.HasKey("Profile"));
    EXPECT_FALSE(std::filesystem::exists(_path));  // a first launch creates nothing by reading
    store.SetString("Profile", R"({"_coin":5,"text":"a\"b\\c"})");
    store.SetString("Other", "x");
    store.SetString("Profile", R"({"_coin":6})");
  }
  // The first store was destroyed with its block, so these values can only come from the file.
  // Profile was set twice and the later value counts.
  platform::FilePreferencesStore reopened(_path, _log);
  EXPECT_EQ(reopened.GetString("Profile"), R"({"_coin":6})");
  EXPECT_EQ(reopened.GetString("Other"), "x");
  EXPECT_EQ(reopened.GetString("Missing"), "");
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"preferences.json"});
  EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(FilePreferencesStoreTest, ADamagedFileIsMovedAsideAndNeverOverwritten) {
  std::filesystem::create_directories(_path.parent_path());
  std::ofstream(_path) << R"({"Profile":"{\"_coin\":5})";  // cut off mid-write by an older tool

  platform::FilePreferencesStore store(_path, _log);
  EXPECT_FALSE(store.HasKey("Profile"));
  ASSERT_EQ(_log.Lines().size(), 2u);
  EXPECT_EQ(_log.Lines()[0].level, engine::LogLevel::Error);

  store.SetString("Profile", "new");
  std::filesystem::path aside = _path;
  aside += ".damaged";
  EXPECT_EQ(Contents(aside), R"({"Profile":"{\"_coin\":5})");
  EXPECT_EQ(platform::FilePreferencesStore(_path, _log).GetString("Profile"), "new");
  EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"preferences.json", "preferences.json.damaged"}));

  // A second damaged file goes beside the first, not over it.
  std::ofstream(_path, std::ios::trunc) << "not json";
  platform::FilePreferencesStore again(_path, _log);
  EXPECT_EQ(Contents(aside), R"({"Profile":"{\"_coin\":5})");
  EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"preferences.json.damaged", "preferences.json.damaged.1"}));
}

// The backup lives in a file of its own, so that damage to the store is
// cured by it; one kept in the store the old way reads, and moves out.
TEST_F(FilePreferencesStoreTest, AKeyKeptApartHasAFileOfItsOwn) {
  Write(_path, R"({"Profile":"p","Profile.backup":"old way"})");
  const std::vector<std::string> apart{"Profile.backup"};
  {
    platform::FilePreferencesStore store(_path, _log, apart);
    EXPECT_EQ(store.GetString("Profile.backup"), "old way");
    EXPECT_EQ(Contents(Beside(".Profile.backup")), "old way");
    store.SetString("Profile.backup", "kept apart");
    store.SetString("Profile", "saved");
  }
  EXPECT_EQ(Contents(Beside(".Profile.backup")), "kept apart");
  EXPECT_EQ(Contents(_path).find("Profile.backup"), std::string::npos);

  // A damaged store leaves the backup whole, and says where it set itself aside.
  Write(_path, R"({"Profile":"sav)");
  platform::FilePreferencesStore store(_path, _log, apart);
  EXPECT_FALSE(store.HasKey("Profile"));
  EXPECT_EQ(store.GetString("Profile.backup"), "kept apart");
  EXPECT_EQ(store.SetAside(), Beside(".damaged").string());
}

// A read-only file is its owner's wish that it stay as it is: the game
// plays on it and writes nothing, rather than replacing it with a
// writable one (which only needs the folder).
TEST_F(FilePreferencesStoreTest, AReadOnlyFileIsReadAndNeverReplaced) {
  Write(_path, R"({"Profile":"frozen"})");
  std::filesystem::permissions(_path, std::filesystem::perms::owner_read);
  {
    platform::FilePreferencesStore store(_path, _log);
    EXPECT_EQ(store.GetString("Profile"), "frozen");
    store.SetString("Profile", "changed");
    EXPECT_EQ(store.GetString("Profile"), "changed");
  }
  EXPECT_EQ(Contents(_path), R"({"Profile":"frozen"})");
  EXPECT_EQ(std::filesystem::status(_path).permissions(), std::filesystem::perms::owner_read);
  EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"preferences.json"}));
  ASSERT_EQ(_log.Lines().size(), 1u);
  EXPECT_EQ(_log.Lines()[0].text, "The preferences file " + _path.string() +
                                      " is read-only; the game plays on it and saves nothing this run (make it "
                                      "writable to save)");
}

TEST_F(FilePreferencesStoreTest, AFileThatCannotBeReadIsNeverReplaced) {
  std::filesystem::create_directories(_path);  // a folder where the file should be: opening it for reading fails
  platform::FilePreferencesStore store(_path, _log);
  ASSERT_FALSE(_log.Lines().empty());
  store.SetString("Profile", "new");
  EXPECT_EQ(store.GetString("Profile"), "new");  // play goes on in memory
  EXPECT_TRUE(std::filesystem::is_directory(_path));
}

TEST_F(FilePreferencesStoreTest, AfterAKillTheLatestSaveIsReadFromItsSlotAndMadeDurable) {
  SaveAndDie([](platform::FilePreferencesStore& store) {
    for (int coin = 1; coin <= 4; ++coin) store.SetString("Profile", "coin " + std::to_string(coin));
  });
  // The file itself holds the first save of the run; the slots the later ones.
  EXPECT_EQ(nlohmann::json::parse(Contents(_path))["Profile"], "coin 1");
  EXPECT_EQ(FilesInFolder(),
            (std::vector<std::string>{"preferences.json", "preferences.json.recent-a", "preferences.json.recent-b"}));
  {
    platform::FilePreferencesStore store = Open();
    EXPECT_EQ(store.GetString("Profile"), "coin 4");
    EXPECT_EQ(nlohmann::json::parse(Contents(_path))["Profile"], "coin 4");
  }
  // A clean close leaves the file alone, as before the slots.
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"preferences.json"});
  EXPECT_TRUE(_log.Lines().empty());
}

// A frame holds the writes: its saves become one write of its last value
// when it ends, and a kill in the middle of a frame loses only that frame's.
TEST_F(FilePreferencesStoreTest, HeldSavesAreWrittenOnceAtTheReleaseAndAKillWhileHeldLosesOnlyThem) {
  SaveAndDie([](platform::FilePreferencesStore& store) {
    store.SetString("Profile", "coin 1");
    store.HoldWrites();
    store.SetString("Profile", "coin 2");
    store.SetString("Other", "kept");
    store.SetString("Profile", "coin 3");
    if (store.GetString("Profile") != "coin 3") ::_exit(1);
    store.ReleaseWrites();
    store.HoldWrites();
    store.SetString("Profile", "coin 4");
  });
  EXPECT_EQ(nlohmann::json::parse(Contents(_path))["Profile"], "coin 1");
  // The first frame's three saves are the run's second save, in one slot.
  const std::string slot = Contents(Beside(".recent-a"));
  EXPECT_TRUE(slot.starts_with(R"({"#":"save 2 xxh3 )")) << slot;
  EXPECT_EQ(nlohmann::json::parse(slot)["Profile"], "coin 3");
  EXPECT_FALSE(std::filesystem::exists(Beside(".recent-b")));
  platform::FilePreferencesStore store = Open();
  EXPECT_EQ(store.GetString("Profile"), "coin 3");
  EXPECT_EQ(store.GetString("Other"), "kept");
}

TEST_F(FilePreferencesStoreTest, TheNewestWholeCopyWinsAndATornSlotNeverPassesForASave) {
  const auto slot = [](std::uint64_t save, const std::string& value, bool torn) {
    const std::string body = ",\"Profile\":\"" + value + "\"}";
    std::string text = platform::StoreText::Header(save, body) + body;
    if (torn) text[text.size() - 3] = 'X';
    return text;
  };
  // Two flipped bits that the slots' checksum before XXH3 did not see.
  std::string twoBits = slot(7, "a value of some length", false);
  const std::size_t body = twoBits.find(',');
  twoBits[body + 7] = static_cast<char>(twoBits[body + 7] ^ 0x80);
  twoBits[body + 15] = static_cast<char>(twoBits[body + 15] ^ 0x80);
  struct Case {
    const char* what;
    std::string file;
    std::string slotA;
    std::string slotB;
    std::string loaded;
  };
  const std::vector<Case> cases = {
      {"the layout before the slots", R"({"Profile":"file"})", "", "", "file"},
      {"a newer slot", R"({"#":"save 5","Profile":"file"})", slot(7, "a", false), "", "a"},
      {"a torn newer slot", R"({"#":"save 5","Profile":"file"})", slot(7, "a", true), "", "file"},
      {"an older slot, as a power loss may leave it", R"({"#":"save 5","Profile":"file"})", slot(3, "a", false), "",
       "file"},
      {"the newer of two slots", R"({"#":"save 5","Profile":"file"})", slot(6, "a", false), slot(7, "b", false), "b"},
      {"a torn slot beside a whole one", R"({"#":"save 5","Profile":"file"})", slot(8, "a", true), slot(7, "b", false),
       "b"},
      {"a slot beside a damaged file", R"({"Profile":)", slot(1, "a", false), "", "a"},
      {"a slot with two bits flipped", R"({"#":"save 5","Profile":"file"})", twoBits, "", "file"},
      {"a slot of a version before, with its own checksum", R"({"#":"save 5","Profile":"file"})",
       R"({"#":"save 7 check 3fd7c65d5363cf30","Profile":"old"})", "", "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(_path.parent_path());
    Write(_path, c.file);
    if (!c.slotA.empty()) Write(Beside(".recent-a"), c.slotA);
    if (!c.slotB.empty()) Write(Beside(".recent-b"), c.slotB);
    _log.Clear();
    EXPECT_EQ(Open().GetString("Profile"), c.loaded);
    // A slot that fails its checksum is said, once.
    const bool torn = c.what == std::string("a torn newer slot") ||
                      c.what == std::string("a torn slot beside a whole one") ||
                      c.what == std::string("a slot with two bits flipped");
    EXPECT_EQ(
        std::count_if(_log.Lines().begin(), _log.Lines().end(),
                      [](const engine::LogLine& line) { return line.text.find("checksum") != std::string::npos; }),
        torn ? 1 : 0);
  }
}

TEST_F(FilePreferencesStoreTest, TheFileStaysAJsonObjectOfStringsWithItsOwnSaveNumber) {
  {
    platform::FilePreferencesStore store(_path, _log);
    store.SetString("Profile", "{\"_coin\":5}");
    store.SetString("Profile", "{\"_coin\":6}");
  }
  const nlohmann::json file = nlohmann::json::parse(Contents(_path));
  EXPECT_EQ(file, (nlohmann::json{{"#", "save 2"}, {"Profile", "{\"_coin\":6}"}}));
  EXPECT_FALSE(platform::FilePreferencesStore(_path, _log).HasKey("#"));
}

TEST_F(FilePreferencesStoreTest, ValuesThatAreNotStringsAreKeptAndSaid) {
  Write(_path, R"({"Profile":"p","volume":0.5,"flags":[1,{"a":null}]})");
  {
    platform::FilePreferencesStore store(_path, _log);
    EXPECT_FALSE(store.HasKey("volume"));
    store.SetString("Profile", "q");
  }
  EXPECT_EQ(_log.Texts(),
            (std::vector<std::string>{
                "The preference \"flags\" is not a string: the game does not use it, and the file keeps it",
                "The preference \"volume\" is not a string: the game does not use it, and the file keeps it"}));
  const nlohmann::json file = nlohmann::json::parse(Contents(_path));
  EXPECT_EQ(file["volume"], 0.5);
  EXPECT_EQ(file["flags"], nlohmann::json::parse(R"([1,{"a":null}])"));
  EXPECT_EQ(file["Profile"], "q");
}

TEST_F(FilePreferencesStoreTest, BytesThatAreNotUtf8DamageOnlyTheirOwnValue) {
  Write(_path, "{\"Profile\":\"{\\\"_coin\\\":5}\",\"Note\":\"caf\xE9 \xF0\x9F\x98\x80\"}");
  platform::FilePreferencesStore store(_path, _log);
  EXPECT_EQ(store.GetString("Profile"), R"({"_coin":5})");
  EXPECT_EQ(store.GetString("Note"), "caf\xEF\xBF\xBD \xF0\x9F\x98\x80");
  EXPECT_EQ(_log.Texts(),
            std::vector<std::string>{"The preference \"Note\" held bytes that are not UTF-8; they now read as U+FFFD"});
  // A value given with such bytes is written as valid text too.
  store.SetString("Other", "a\x80z\x01\n\"\\");
  EXPECT_EQ(nlohmann::json::parse(Contents(_path))["Other"], "a\xEF\xBF\xBDz\x01\n\"\\");
}

TEST_F(FilePreferencesStoreTest, ASymlinkedStoreIsWrittenThroughAndStaysALink) {
  const std::filesystem::path real = _folder / "elsewhere" / "real.json";
  Write(real, R"({"Profile":"old"})");
  std::filesystem::create_directories(_path.parent_path());
  std::filesystem::create_symlink("../elsewhere/real.json", _path);
  {
    platform::FilePreferencesStore store(_path, _log);
    EXPECT_EQ(store.GetString("Profile"), "old");
    store.SetString("Profile", "new");
  }
  EXPECT_TRUE(std::filesystem::is_symlink(_path));
  EXPECT_EQ(nlohmann::json::parse(Contents(real))["Profile"], "new");
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"preferences.json"});
}

TEST_F(FilePreferencesStoreTest, ALinkPlantedAtTheTemporaryNameIsReplacedNotFollowed) {
  const std::filesystem::path victim = _folder / "victim.txt";
  Write(victim, "keep me");
  std::filesystem::create_directories(_path.parent_path());
  std::filesystem::create_symlink(victim, Beside((".tmp" + std::to_string(::getpid())).c_str()));
  std::filesystem::create_symlink(victim, Beside(".recent-a"));
  {
    platform::FilePreferencesStore store = Open();
    store.SetString("Profile", "one");  // through the temporary file
    store.SetString("Profile", "two");  // into a slot
    struct stat status {};
    ASSERT_EQ(::stat(_path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
  }
  EXPECT_EQ(Contents(victim), "keep me");
  EXPECT_EQ(nlohmann::json::parse(Contents(_path))["Profile"], "two");
}

TEST_F(FilePreferencesStoreTest, AFifoAtTheStorePathNeitherBlocksNorIsReplaced) {
  std::filesystem::create_directories(_path.parent_path());
  ASSERT_EQ(::mkfifo(_path.c_str(), 0600), 0);
  platform::FilePreferencesStore store(_path, _log);
  EXPECT_EQ(_log.Texts(),
            std::vector<std::string>{"The preferences file " + _path.string() +
                                     " can't be read (not a regular file); nothing will be saved this run"});
  store.SetString("Profile", "new");
  EXPECT_EQ(store.GetString("Profile"), "new");
  EXPECT_EQ(std::filesystem::status(_path).type(), std::filesystem::file_type::fifo);
}

TEST_F(FilePreferencesStoreTest, TemporaryFilesOfRunsThatNoLongerRunAreRemovedAtStart) {
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  const std::string left = "preferences.json.tmp" + std::to_string(gone);
  const std::string running = "preferences.json.tmp" + std::to_string(::getppid());
  for (const std::string& name : {left, running, std::string("preferences.json.tmpx"), std::string("other.tmp1")})
    Write(_path.parent_path() / name, "{}");

  platform::FilePreferencesStore store(_path, _log);
  std::vector<std::string> kept{"other.tmp1", "preferences.json.tmpx", running};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(FilesInFolder(), kept);
  EXPECT_EQ(_log.Texts(), std::vector<std::string>{"Removed " + (_path.parent_path() / left).string() +
                                                   ", left by a run that stopped in the middle of a save"});
}

TEST_F(FilePreferencesStoreTest, AFailingSaveIsSaidOnceWithItsReasonAndKeepsTheOldSave) {
  Write(_path, R"({"Profile":"old"})");
  const std::filesystem::path folder = _path.parent_path();
  const std::filesystem::path away = _folder / "away";
  platform::FilePreferencesStore store(_path, _log, std::chrono::seconds(0));
  // The folder turns into a file: no temporary file can be made in it.
  std::filesystem::rename(folder, away);
  std::ofstream(folder) << "not a folder";
  for (int save = 0; save < 5; ++save) store.SetString("Profile", "new " + std::to_string(save));
  EXPECT_EQ(nlohmann::json::parse(Contents(away / _path.filename()))["Profile"], "old");
  // Then the file itself turns into a folder: the rename fails.
  std::filesystem::remove(folder);
  std::filesystem::rename(away, folder);
  std::filesystem::remove(_path);
  std::filesystem::create_directories(_path / "inside");
  for (int save = 0; save < 5; ++save) store.SetString("Profile", "newer " + std::to_string(save));
  std::filesystem::remove_all(_path);
  store.SetString("Profile", "works");
  store.SetString("Profile", "works again");

  const std::string temporary = Beside((".tmp" + std::to_string(::getpid())).c_str()).string();
  EXPECT_EQ(_log.Texts(), (std::vector<std::string>{"The preferences could not be saved to " + _path.string() +
                                                        ": creating " + temporary + ": Not a directory",
                                                    "The preferences could not be saved to " + _path.string() +
                                                        ": replacing " + _path.string() + ": Is a directory",
                                                    "The preferences are saved to " + _path.string() + " again"}));
  EXPECT_EQ(nlohmann::json::parse(Contents(_path))["Profile"], "works again");
}

TEST_F(FilePreferencesStoreTest, AWriteThatMakesNoProgressFailsInsteadOfLooping) {
  int calls = 0;
  const auto stuck = [&](const char*, std::size_t, off_t) -> ssize_t { return ++calls > 1 ? 0 : 2; };
  EXPECT_EQ(platform::WriteFully(stuck, "abcdef", 0), EIO);
  EXPECT_EQ(calls, 2);
  std::string written;
  const auto shortWrites = [&](const char* data, std::size_t size, off_t offset) -> ssize_t {
    EXPECT_EQ(static_cast<std::size_t>(offset), written.size());
    written.append(data, std::min<std::size_t>(size, 4));
    return static_cast<ssize_t>(std::min<std::size_t>(size, 4));
  };
  EXPECT_EQ(platform::WriteFully(shortWrites, "a long text", 0), 0);
  EXPECT_EQ(written, "a long text");
}

}  // namespace
