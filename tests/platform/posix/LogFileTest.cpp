#include "platform/posix/LogFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/posix/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(LogFileTest, EachRunStartsAFreshFileAndKeepsThePreviousOne) {
  const TemporaryFolder folder;
  const fs::path path = folder.Path() / "state" / "deskwork" / "deskwork.log";
  for (const char* run : {"first", "second", "third"}) {
    std::string problem;
    const auto file = platform::LogFile::Start(path, problem);
    ASSERT_TRUE(file) << problem;
    file->Write(std::string(run) + " run");
    file->Write("its last line");
    // Written as it goes: a run that is killed keeps what it logged.
    EXPECT_EQ(TemporaryFolder::Contents(path), std::string(run) + " run\nits last line\n");
  }
  EXPECT_EQ(TemporaryFolder::Contents(fs::path(path) += ".1"), "second run\nits last line\n");
  EXPECT_FALSE(fs::exists(fs::path(path) += ".2"));
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// A second start while a game runs (which its store lock may turn away)
// must not set the running game's log aside.
TEST(LogFileTest, ARunThatStartsBesideARunningOneAddsToItsLog) {
  const TemporaryFolder folder;
  const fs::path path = folder.Path() / "deskwork.log";
  std::string problem;
  { ASSERT_TRUE(platform::LogFile::Start(path, problem)) << problem; }
  const auto running = platform::LogFile::Start(path, problem);
  ASSERT_TRUE(running) << problem;
  running->Write("the running game");
  {
    const auto second = platform::LogFile::Start(path, problem);
    ASSERT_TRUE(second) << problem;
    second->Write("the second start");
  }
  running->Write("the running game again");
  EXPECT_EQ(TemporaryFolder::Contents(path), "the running game\nthe second start\nthe running game again\n");
  EXPECT_EQ(TemporaryFolder::Contents(fs::path(path) += ".1"), "");
}

TEST(LogFileTest, AFolderThatCannotBeMadeSaysWhy) {
  const TemporaryFolder folder;
  std::ofstream(folder.Path() / "state") << "a file where the folder should be";
  std::string problem;
  EXPECT_FALSE(platform::LogFile::Start(folder.Path() / "state" / "deskwork" / "deskwork.log", problem));
  EXPECT_TRUE(problem.starts_with("the folder " + (folder.Path() / "state" / "deskwork").string() + " cannot be made"))
      << problem;
}

}  // namespace
