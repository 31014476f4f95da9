#include "platform/posix/StoreLock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace {

TEST(StoreLockTest, OneHolderAtATimeAndTheLockGoesWithIt) {
  std::string pattern = (std::filesystem::temp_directory_path() / "deskwork-lock-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  const std::filesystem::path store = folder / "new" / "preferences.json";
  {
    const std::optional<platform::StoreLock> first = platform::StoreLock::Take("test", store);
    ASSERT_TRUE(first);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(platform::StoreLock::Take("test", store));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "test: the store " + store.string() + " is in use by another game\n");
    // Through a link to it, the store is the same one.
    std::filesystem::create_symlink(store, folder / "link.json");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(platform::StoreLock::Take("test", folder / "link.json"));
    testing::internal::GetCapturedStderr();
  }
  EXPECT_TRUE(platform::StoreLock::Take("test", store));
  std::filesystem::remove_all(folder);
}

}  // namespace
