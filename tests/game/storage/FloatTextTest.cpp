#include "game/storage/FloatText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

std::string Text(float value) {
  std::string out;
  AppendFloatText(out, value);
  return out;
}

TEST(FloatText, WritesTheShortestTextWithAPointOrAnExponent) {
  const std::pair<float, const char*> cases[] = {
      {30.0f, "30.0"},
      {12.5f, "12.5"},
      {-0.5f, "-0.5"},
      {0.0f, "0.0"},
      {-0.0f, "-0.0"},
      {0.1f, "0.1"},
      {123.456f, "123.456"},
      {999999.0f, "999999.0"},
      {1e6f, "1e+06"},
      {1234567.8f, "1.2345678e+06"},
      {0.0001f, "0.0001"},
      {0.00001f, "1e-05"},
      {16777217.0f, "1.6777216e+07"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      // Exactly on the end of its rounding interval: shorter than what Grisu finds inside it.
      {33554488.0f, "3.355449e+07"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Text(value), text) << value;
}

TEST(FloatText, NonFiniteValuesBecomeTheNearestValueTheFormatCanHold) {
  // NaN has no nearest value, so zero stands in for it; the infinities become the largest finite
  // float of their sign.
  EXPECT_EQ(Text(std::numeric_limits<float>::quiet_NaN()), "0.0");
  EXPECT_EQ(Text(std::numeric_limits<float>::infinity()), "3.4028235e+38");
  EXPECT_EQ(Text(-std::numeric_limits<float>::infinity()), "-3.4028235e+38");
}

// Texts are remembered by the value's bits: a value written again, after
// many others have taken turns in its place, reads the same as the first time.
TEST(FloatText, AValueWrittenAgainReadsTheSameWhateverWasWrittenBetween) {
  std::mt19937 generator(7);
  std::vector<float> values{0.0f, -0.0f, 25.5f, std::numeric_limits<float>::quiet_NaN()};
  while (values.size() < 3000) {
    const std::uint32_t bits = generator();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    values.push_back(value);
  }
  std::vector<std::string> first;
  for (const float value : values) first.push_back(Text(value));
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = values.size(); i-- > 0;) ASSERT_EQ(Text(values[i]), first[i]) << i;
  EXPECT_EQ(first[0], "0.0");
  EXPECT_EQ(first[1], "-0.0");
  EXPECT_EQ(first[3], "0.0");
}

// Counts the digits between the first and the last nonzero one, so that plain and exponent
// notation compare equal: "999999.0" gives 6 and "1e+06" gives 1. A zero value gives 0.
int SignificantDigits(std::string_view text) {
  std::string digits;
  // Cuts off the exponent, whose digits do not count; without an 'e', find returns npos and substr
  // keeps the whole text.
  for (char c : text.substr(0, text.find('e')))
    if (c >= '0' && c <= '9') digits += c;
  const auto first = digits.find_first_not_of('0');
  const auto last = digits.find_last_not_of('0');
  return first == std::string::npos ? 0 : static_cast<int>(last - first + 1);
}

// The standard library's shortest form is the reference; our own path has to
// work where the browser build's library has no floating to_chars.
TEST(FloatText, MatchesTheStandardShortestFormOnRandomFloats) {
  std::mt19937 generator(20240501);
  int checked = 0;
  for (int i = 0; i < 300000; ++i) {
    const std::uint32_t bits = generator();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    const std::string text = Text(value);
    const float back = std::strtof(text.c_str(), nullptr);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back), bits) << text;
    ASSERT_NE(text.find_first_of(".e"), std::string::npos) << text;
    char reference[64];
    const auto end = std::to_chars(reference, reference + sizeof reference, value, std::chars_format::scientific).ptr;
    ASSERT_EQ(SignificantDigits(text), SignificantDigits(std::string_view(reference, end - reference)))
        << text << " vs " << std::string_view(reference, end - reference);
    ++checked;
  }
  EXPECT_GT(checked, 290000);
}

}  // namespace
