#include "platform/posix/MoveFromOldPlace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

class MoveFromOldPlaceTest : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(from.parent_path()); }

  TemporaryFolder folder;
  const fs::path from = folder.Path() / "share" / "outbox.jsonl";
  const fs::path to = folder.Path() / "state" / "deskwork" / "outbox.jsonl";
  engine::CapturedLog log;
};

TEST_F(MoveFromOldPlaceTest, AFileLeftBehindMovesIntoANewFolder) {
  std::ofstream(from) << "old\n";
  platform::MoveFromOldPlace(from, to, log);
  EXPECT_FALSE(fs::exists(from));
  EXPECT_EQ(TemporaryFolder::Contents(to), "old\n");
  EXPECT_THAT(log.Texts(), testing::ElementsAre("Moved " + from.string() + " to " + to.string()));
}

TEST_F(MoveFromOldPlaceTest, NothingLeftBehindOrANewerFileChangesNothing) {
  platform::MoveFromOldPlace(from, to, log);
  EXPECT_FALSE(fs::exists(to));

  std::ofstream(from) << "old\n";
  fs::create_directories(to.parent_path());
  std::ofstream(to) << "new\n";
  platform::MoveFromOldPlace(from, to, log);
  EXPECT_EQ(TemporaryFolder::Contents(from), "old\n");
  EXPECT_EQ(TemporaryFolder::Contents(to), "new\n");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MoveFromOldPlaceTest, AFolderThatCannotBeMadeLeavesTheFileAndSaysSo) {
  std::ofstream(from) << "old\n";
  std::ofstream(folder.Path() / "state") << "a file where the folder should be";
  platform::MoveFromOldPlace(from, to, log);
  EXPECT_EQ(TemporaryFolder::Contents(from), "old\n");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
  EXPECT_THAT(log.Lines()[0].text, testing::EndsWith("; it is left where it was"));
}

}  // namespace
