#include "platform/posix/LogFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// A run with a window gets a file of its own and keeps the one before; a
// start that fails before its window adds its lines to the current file, so
// that neither the last good run's log nor its own lines are pushed away.
TEST(LogFileTest, OnlyARunWithAWindowSetsTheEarlierRunsAside) {
  const TemporaryFolder folder;
  const fs::path path = folder.Path() / "state" / "deskwork" / "deskwork.log";
  const fs::path previous = fs::path(path) += ".1";
  const auto run = [&](const std::string& name, bool windowOpens) {
    std::string problem;
    const auto file = platform::LogFile::Start(path, problem);
    ASSERT_TRUE(file) << problem;
    file->Write(name + " starts");
    if (windowOpens) {
      EXPECT_TRUE(file->SetEarlierRunsAside());
    }
    file->Write(name + " ends");
  };
  run("first", true);
  run("second", true);
  EXPECT_EQ(TemporaryFolder::Contents(previous), "first starts\nfirst ends\n");
  EXPECT_EQ(TemporaryFolder::Contents(path), "second starts\nsecond ends\n");

  run("no display", false);
  run("no display again", false);
  EXPECT_EQ(TemporaryFolder::Contents(previous), "first starts\nfirst ends\n");
  EXPECT_EQ(TemporaryFolder::Contents(path),
            "second starts\nsecond ends\nno display starts\nno display ends\n"
            "no display again starts\nno display again ends\n");

  std::string problem;
  const auto third = platform::LogFile::Start(path, problem);
  ASSERT_TRUE(third) << problem;
  third->Write("third starts");
  // Written as it goes: a run that is killed before its window keeps what it logged.
  EXPECT_TRUE(TemporaryFolder::Contents(path).ends_with("no display again ends\nthird starts\n"));
  EXPECT_TRUE(third->SetEarlierRunsAside());
  EXPECT_FALSE(third->SetEarlierRunsAside());
  third->Write("third ends");
  EXPECT_EQ(TemporaryFolder::Contents(previous),
            "second starts\nsecond ends\nno display starts\nno display ends\n"
            "no display again starts\nno display again ends\n");
  EXPECT_EQ(TemporaryFolder::Contents(path), "third starts\nthird ends\n");
  EXPECT_FALSE(fs::exists(fs::path(path) += ".2"));
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// A second start while a game runs (which its store lock may turn away)
// must not set the running game's log aside, even once its own window opens.
TEST(LogFileTest, ARunThatStartsBesideARunningOneAddsToItsLog) {
  const TemporaryFolder folder;
  const fs::path path = folder.Path() / "deskwork.log";
  std::string problem;
  const auto running = platform::LogFile::Start(path, problem);
  ASSERT_TRUE(running) << problem;
  running->SetEarlierRunsAside();
  running->Write("the running game");
  {
    const auto second = platform::LogFile::Start(path, problem);
    ASSERT_TRUE(second) << problem;
    second->Write("the second start");
    EXPECT_FALSE(second->SetEarlierRunsAside());
  }
  running->Write("the running game again");
  EXPECT_EQ(TemporaryFolder::Contents(path), "the running game\nthe second start\nthe running game again\n");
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
