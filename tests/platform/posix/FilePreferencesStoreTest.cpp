/*
 * Checks a preferences store kept in one JSON file, using a real temporary folder for each test. A
 * test acts through one store and then lists the folder, reads the raw file or opens another store
 * on the same path, to see what reached the disk. The cases are a file that does not exist yet,
 * one that does not parse and one that cannot be read.
 */
#include "platform/posix/FilePreferencesStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace {

class FilePreferencesStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "deskwork-prefs-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern holds the real
    // folder name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    _folder = pattern;
    // The inner folder is not created here, so in a first launch the store has to make it when it
    // first writes.
    _path = _folder / "deskwork" / "preferences.json";
  }
  void TearDown() override { std::filesystem::remove_all(_folder); }

  static std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // Sorted because a directory is listed in no fixed order. The folder must exist, or the iterator
  // throws.
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_path.parent_path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path _folder;
  std::filesystem::path _path;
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
  // The inner string's closing quote and the outer brace are missing. The unnamed stream closes at
  // the end of the statement, so the store below sees all of the text.
  std::ofstream(_path) << R"({"Profile":"{\"_coin\":5})";  // cut off mid-write by an older tool

  platform::FilePreferencesStore store(_path, _log);
  EXPECT_FALSE(store.HasKey("Profile"));
  ASSERT_EQ(_log.Lines().size(), 2u);
  EXPECT_EQ(_log.Lines()[0].level, engine::LogLevel::Error);

  store.SetString("Profile", "new");
  std::filesystem::path aside = _path;
  aside += ".damaged";
  EXPECT_EQ(Contents(aside), R"({"Profile":"{\"_coin\":5})");
  // Another store reads the path afresh, so "new" must have been written to disk and not just held
  // in memory.
  EXPECT_EQ(platform::FilePreferencesStore(_path, _log).GetString("Profile"), "new");
  EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"preferences.json", "preferences.json.damaged"}));

  // A second damaged file goes beside the first, not over it.
  std::ofstream(_path, std::ios::trunc) << "not json";
  platform::FilePreferencesStore again(_path, _log);
  EXPECT_EQ(Contents(aside), R"({"Profile":"{\"_coin\":5})");
  // No value was set this time, so there is no preferences.json: opening the store is enough to
  // move a damaged file aside.
  EXPECT_EQ(FilesInFolder(),
            (std::vector<std::string>{"preferences.json.damaged", "preferences.json.damaged.1"}));
}

TEST_F(FilePreferencesStoreTest, AFileThatCannotBeReadIsNeverReplaced) {
  std::filesystem::create_directories(_path);  // a folder where the file should be: opening it for reading fails
  platform::FilePreferencesStore store(_path, _log);
  ASSERT_FALSE(_log.Lines().empty());
  store.SetString("Profile", "new");
  EXPECT_EQ(store.GetString("Profile"), "new");  // play goes on in memory
  EXPECT_TRUE(std::filesystem::is_directory(_path));
}

}  // namespace
