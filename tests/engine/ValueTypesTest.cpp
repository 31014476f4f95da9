#include <gtest/gtest.h>

#include <cmath>

#include "engine/DateTime.h"
#include "engine/LocalClock.h"
#include "engine/NumberFormat.h"
#include "engine/Random.h"

namespace {

// Dereferences the result unchecked, so the parts must form a valid date. The fraction counts 100
// ns ticks (5'000'000 is half a second) and the offset counts minutes (120 is +02:00).
engine::DateTime Local(int y, int mo, int d, int h, int mi, int s, std::int64_t fraction, int offset) {
  return *engine::DateTime::FromParts(y, mo, d, h, mi, s, fraction, engine::DateTimeKind::Local, offset);
}

}  // namespace

TEST(Random, IntegerRangesExcludeTheTopAndFloatRangesIncludeBothEnds) {
  engine::Random random(7);
  bool sawBottom = false;
  for (int i = 0; i < 2000; ++i) {
    const int value = random.Range(0, 4);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 4);
    sawBottom |= value == 0;
    const float f = random.Range(50.0f, 200.0f);
    ASSERT_GE(f, 50.0f);
    ASSERT_LE(f, 200.0f);
    const glm::vec2 point = random.InsideUnitCircle();
    // The margin allows for float rounding of a point on the rim.
    ASSERT_LE(point.x * point.x + point.y * point.y, 1.0001f);
  }
  EXPECT_TRUE(sawBottom);
  // An empty integer range gives its bottom value, although the top is otherwise excluded.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(20.0f, 20.0f), 20.0f);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(DateTime, TextOfEveryKind) {
  // Trailing zeros of the fraction are dropped: 100 ticks of 100 ns are 0.00001 s. The suffix
  // follows the kind: an offset for local, Z for UTC, nothing for the default value.
  const struct {
    engine::DateTime value;
    const char* text;
  } cases[] = {
      {engine::DateTime(), "0001-01-01T00:00:00"},
      {Local(2024, 5, 1, 9, 30, 15, 5'000'000, 120), "2024-05-01T09:30:15.5+02:00"},
      {Local(2024, 12, 31, 23, 59, 59, 1234567, -330), "2024-12-31T23:59:59.1234567-05:30"},
      {*engine::DateTime::FromParts(2024, 2, 29, 0, 0, 0, 100, engine::DateTimeKind::Utc),
       "2024-02-29T00:00:00.00001Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToText(), c.text);
}

TEST(DateTime, ParsingBringsOffsetsIntoTheLocalZone) {
  const engine::ManualClock clock(engine::DateTime(), 60);  // local zone UTC+01:00
  const auto parsed = engine::DateTime::Parse("2024-05-01T09:30:15.5+02:00", clock);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->ToText(), "2024-05-01T08:30:15.5+01:00");
  EXPECT_EQ(engine::DateTime::Parse("2024-05-01T07:30:15Z", clock)->Kind(), engine::DateTimeKind::Utc);
  EXPECT_EQ(engine::DateTime::Parse("0001-01-01T00:00:00", clock)->ToText(), "0001-01-01T00:00:00");
  for (const char* bad :
       {"", "2024-13-01T00:00:00", "2023-02-29T00:00:00", "2024-05-01 09:30:15", "2024-05-01T09:30:15.",
        "2024-05-01T09:30:15.12345678", "2024-05-01T24:00:00", "2024-05-01T09:30:15+2:00", "2024-05-01T09:30:15Zx"})
    EXPECT_FALSE(engine::DateTime::Parse(bad, clock)) << bad;
}

TEST(DateTime, DifferencesCountWallClockTicks) {
  const auto earlier = Local(2024, 5, 1, 9, 0, 0, 0, 120);
  const auto later = Local(2024, 5, 2, 10, 0, 30, 0, 120);
  EXPECT_DOUBLE_EQ((later - earlier).TotalSeconds(), 25 * 3600 + 30);
}

TEST(NumberFormat, FloatsKeepAtMostSevenSignificantDigits) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{25.2f, "25.2"},
               {30.0f, "30"},
               {0.1f, "0.1"},
               {1234567.0f, "1234567"},
               {12345678.0f, "1.234568E+07"},
               {0.00001f, "1E-05"},
               {-0.5f, "-0.5"},
               {1.0f / 3.0f, "0.3333333"}};
  for (const auto& c : cases) EXPECT_EQ(engine::FormatFloat(c.value), c.text) << c.value;
  EXPECT_EQ(engine::FormatInt(-1200), "-1200");
}
