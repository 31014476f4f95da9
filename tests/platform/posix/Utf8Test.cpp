#include "platform/posix/Utf8.h"

#include <gtest/gtest.h>

#include "platform/posix/JsonString.h"

namespace {

TEST(Utf8Test, OnlyWellFormedSequencesStayAndEveryOtherByteBecomesOneReplacement) {
  const std::string R(platform::Utf8::Replacement);
  struct Case {
    std::string text;
    std::string repaired;
  };
  const std::vector<Case> cases = {
      {"plain ascii", "plain ascii"},
      {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
      {"\xC0\xAF", R + R},                  // overlong '/'
      {"\xE0\x80\xAF", R + R + R},          // overlong in three bytes
      {"\xED\xA0\x80", R + R + R},          // a surrogate
      {"\xF4\x90\x80\x80", R + R + R + R},  // above U+10FFFF
      {"\xF5\x80", R + R},                  // a lead byte that starts nothing
      {"ab\xE2\x82", "ab" + R + R},         // cut off at the end
      {"\x80z", R + "z"},                   // a lone continuation byte
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(platform::Utf8::Repair(text), c.text != c.repaired) << c.text;
    EXPECT_EQ(text, c.repaired);
    // JSON strings are written with the same rule.
    std::string json;
    platform::JsonString::Append(json, c.text);
    EXPECT_EQ(json, "\"" + c.repaired + "\"");
  }
}

}  // namespace
