#include "platform/posix/StoreLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>

#include "TemporaryFolder.h"
#include "engine/Log.h"
#include "platform/posix/FilePreferencesStore.h"

namespace {

class StoreLockTest : public testing::Test {
 protected:
  // The folder goes only once the lock file may be removed again.
  void TearDown() override { SetImmutable(false); }

  // What a second game on the store says, and whether it may play.
  std::pair<bool, std::string> SecondGame() {
    testing::internal::CaptureStderr();
    const bool taken = platform::StoreLock::Take("test", _store).has_value();
    return {taken, testing::internal::GetCapturedStderr()};
  }
  std::string InUse() const { return "test: the store " + _store.string() + " is in use by another game\n"; }

  // Even root can't open an immutable file for writing.
  void SetImmutable(bool on) const {
    const int fd = ::open(_lockFile.c_str(), O_RDONLY | O_NOFOLLOW);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      static_cast<void>(::ioctl(fd, FS_IOC_SETFLAGS, &flags));
    }
    ::close(fd);
  }

  const TemporaryFolder _temporary;
  const std::filesystem::path& _folder = _temporary.Path();
  const std::filesystem::path _store = _folder / "new" / "preferences.json";
  const std::filesystem::path _lockFile = std::filesystem::path(_store) += ".lock";
};

TEST_F(StoreLockTest, OneHolderAtATimeAndTheLockGoesWithIt) {
  {
    const std::optional<platform::StoreLock> first = platform::StoreLock::Take("test", _store);
    ASSERT_TRUE(first);
    EXPECT_EQ(SecondGame(), std::make_pair(false, InUse()));
    // Through a link to it, the store is the same one.
    std::filesystem::create_symlink(_store, _folder / "link.json");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(platform::StoreLock::Take("test", _folder / "link.json"));
    testing::internal::GetCapturedStderr();
  }
  EXPECT_TRUE(platform::StoreLock::Take("test", _store));
}

// flock needs no write access: a lock file that can't be written still
// keeps a second game off.
TEST_F(StoreLockTest, ALockFileThatCantBeWrittenIsLockedReadOnly) {
  std::filesystem::create_directories(_store.parent_path());
  std::ofstream(_lockFile).put('\n');
  std::filesystem::permissions(_lockFile, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                              std::filesystem::perms::others_read);
  if (::geteuid() == 0) SetImmutable(true);
  const std::optional<platform::StoreLock> first = platform::StoreLock::Take("test", _store);
  ASSERT_TRUE(first);
  EXPECT_EQ(SecondGame(), std::make_pair(false, InUse()));
}

// Without any lock, two games could play on one store: the program does not start.
TEST_F(StoreLockTest, WhereNoLockCanBeHadTheGameDoesNotStart) {
  std::filesystem::create_directories(_lockFile);
  EXPECT_EQ(SecondGame(), std::make_pair(false, "test: the store " + _store.string() +
                                                    " cannot be locked (Is a directory), and a game plays on a "
                                                    "store only while it holds its lock\n"));
}

TEST_F(StoreLockTest, ALockFileRemovedWhileTheGameRunsIsMadeAgain) {
  std::optional<platform::StoreLock> first = platform::StoreLock::Take("test", _store);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Renew(), platform::StoreLock::Hold::Kept);
  std::filesystem::remove(_lockFile);
  EXPECT_EQ(first->Renew(), platform::StoreLock::Hold::Restored);
  EXPECT_EQ(SecondGame(), std::make_pair(false, InUse()));
}

// Should a second game take the store before the first notices, the first
// saves no more: its saves would overwrite the second's, and the second's its.
TEST_F(StoreLockTest, AGameWhoseStoreWasTakenSavesNoMore) {
  std::optional<platform::StoreLock> first = platform::StoreLock::Take("test", _store);
  ASSERT_TRUE(first);
  engine::CapturedLog log;
  auto store = std::make_unique<platform::FilePreferencesStore>(_store, log);
  store->KeepLock(*first);
  store->SetString("Profile", "first");

  std::filesystem::remove(_lockFile);
  const std::optional<platform::StoreLock> second = platform::StoreLock::Take("test", _store);
  ASSERT_TRUE(second);
  EXPECT_EQ(first->Renew(), platform::StoreLock::Hold::Lost);
  {
    engine::CapturedLog secondLog;
    platform::FilePreferencesStore secondStore(_store, secondLog);
    secondStore.SetString("Profile", "second");
  }
  store->SetString("Profile", "first again");
  store.reset();
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines().back().text, "Another game took " + _store.string() +
                                         " after its lock file was removed; this one saves no more, so that neither "
                                         "overwrites the other");
  engine::CapturedLog readLog;
  EXPECT_EQ(platform::FilePreferencesStore(_store, readLog).GetString("Profile"), "second");
}

}  // namespace
