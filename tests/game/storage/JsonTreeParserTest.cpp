#include "game/storage/JsonTreeParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonTreeParser, KeepsMembersInDocumentOrderWithDuplicates) {
  const auto tree = JsonTreeParser::Parse(R"({"b":1,"a":true,"b":"x","\u0061":null})");
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->keys, (std::vector<std::string>{"b", "a", "b", "a"}));
  ASSERT_EQ(tree->children.size(), 4u);
  EXPECT_EQ(tree->children[0].kind, JsonNode::Kind::Integer);
  EXPECT_EQ(tree->children[1].kind, JsonNode::Kind::Boolean);
  EXPECT_EQ(tree->children[2].text, "x");
  EXPECT_EQ(tree->children[3].kind, JsonNode::Kind::Null);
}

TEST(JsonTreeParser, KeepsTheSignOfIntegersAndTheTextOfReals) {
  const auto tree =
      JsonTreeParser::Parse("[0,-0,-9223372036854775808,18446744073709551615,1.5e3,99999999999999999999]");
  ASSERT_TRUE(tree);
  const auto& n = tree->children;
  EXPECT_FALSE(n[0].negative);
  EXPECT_TRUE(n[1].negative);
  EXPECT_EQ(n[1].magnitude, 0u);
  EXPECT_TRUE(n[2].negative);
  EXPECT_EQ(n[2].magnitude, 9223372036854775808u);
  EXPECT_EQ(n[3].magnitude, 18446744073709551615u);
  EXPECT_EQ(n[4].kind, JsonNode::Kind::Real);
  EXPECT_EQ(n[4].text, "1.5e3");
  EXPECT_EQ(n[5].kind, JsonNode::Kind::Real);  // too large for 64 bits: kept as text
  EXPECT_EQ(n[5].text, "99999999999999999999");
}

TEST(JsonTreeParser, NestingIsCappedSoThatNothingCanRunOutOfStack) {
  EXPECT_TRUE(JsonTreeParser::Parse(Nested(JsonTreeParser::MaxDepth)));
  EXPECT_FALSE(JsonTreeParser::Parse(Nested(JsonTreeParser::MaxDepth + 1)));
  EXPECT_FALSE(JsonTreeParser::Parse(std::string(1'000'000, '[')));
}

TEST(JsonTreeParser, RefusesWhatIsNotOneStrictJsonDocument) {
  const char* documents[] = {
      "",
      "{",
      R"({"a":1} {})",
      R"({"a":1,})",
      "{'a':1}",
      R"({"a":1} // note)",
      R"({"a":NaN})",
      R"({"a":1e999})",
      "{\"a\":\"\xC3\x28\"}",
      "{\"a\":\"\xED\xA0\x80\"}",
      R"({"a":"\ud800"})",
      "\x80",
  };
  for (const char* document : documents) EXPECT_FALSE(JsonTreeParser::Parse(document)) << document;
}

}  // namespace
