#include "platform/posix/ProgramData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Writes `text` to `folder`/`name` and removes it again when the test ends.
struct DataFile {
  DataFile(const fs::path& folder, const std::string& name, const std::string& text) : path(folder / name) {
    fs::create_directories(folder);
    std::ofstream(path) << text;
  }
  ~DataFile() { fs::remove(path); }
  fs::path path;
};

const fs::path kProgramFolder = fs::read_symlink("/proc/self/exe").parent_path();

}  // namespace

TEST(ProgramDataTest, AFileBesideTheProgramIsReadAndAMissingOneIsNoMatter) {
  engine::CapturedLog log;
  EXPECT_EQ(platform::ReadProgramData("no-such-file.json", log), std::nullopt);
  EXPECT_TRUE(log.Lines().empty());

  const DataFile file(kProgramFolder / "data", "program-data-test.json", "{\"OfficeDataSO\": {}}");
  EXPECT_EQ(platform::ReadProgramData("program-data-test.json", log), "{\"OfficeDataSO\": {}}");
  EXPECT_THAT(log.Texts(), testing::ElementsAre("Read " + file.path.string()));
}

// An installed program lives in PREFIX/bin and its data in PREFIX/share/deskwork
// (the default GNU layout); the build tree's data/ comes first.
TEST(ProgramDataTest, AnInstalledProgramFindsItsDataUnderItsPrefix) {
  const fs::path installed = (kProgramFolder / ".." / "share" / "deskwork").lexically_normal();
  const DataFile shared(installed, "program-data-installed.txt", "installed");
  EXPECT_EQ(platform::FindProgramData("program-data-installed.txt"), shared.path);

  const DataFile beside(kProgramFolder / "data", "program-data-installed.txt", "beside");
  EXPECT_EQ(platform::FindProgramData("program-data-installed.txt"), beside.path);
}
