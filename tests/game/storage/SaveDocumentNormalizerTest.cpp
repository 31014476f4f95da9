/*
 * Feeds the normalizer one readable save and one JSON text cut off in the middle, and compares the
 * returned document, the loaded flag and the log with golden files and fixed lines.
 */
#include "game/storage/SaveDocumentNormalizer.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "game/storage/SaveTestData.h"

namespace {

TEST(SaveDocumentNormalizer, WritesTheLoadedDocumentOrTheFreshOneWithTheTwoLogLines) {
  engine::ManualClock clock = GoldenClock();
  engine::CapturedLog log;
  const auto loaded = SaveDocumentNormalizer::Normalize(ReadSave("every_encoding.json"), clock, log);
  EXPECT_TRUE(loaded.loaded);
  EXPECT_EQ(loaded.document, ReadSave("every_encoding.expected.json"));
  // Checked before the second call, because both calls write to the same log.
  EXPECT_TRUE(log.Lines().empty());

  const auto failed = SaveDocumentNormalizer::Normalize("{\"_coin\":", clock, log);
  EXPECT_FALSE(failed.loaded);
  EXPECT_EQ(failed.document, ReadSave("fresh.json"));
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"{\"_coin\":", "The profile can't be deserialized!"}));
}

}  // namespace
