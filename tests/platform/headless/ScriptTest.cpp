/*
 * Checks how script text becomes a list of timed commands, and how the first faulty line is
 * reported. Each test passes a whole script through the Parse helper, then looks either at the
 * parsed lines or at the error text, which is set when no script comes back.
 */
#include "platform/headless/Script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using platform::headless::Script;
using platform::headless::Verb;

namespace {

// Wraps the text in a stream, as the parser reads from one. The caller's error string receives the
// reason for a refusal.
std::optional<Script> Parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  return Script::Parse(in, error);
}

}  // namespace

TEST(ScriptTest, ReadsEveryVerbSkippingCommentsAndBlankLines) {
  std::string error;
  const std::optional<Script> script = Parse(
      "# a comment\n"
      "\n"
      "0 tap ClickButton   # trailing comment\n"
      "0.25\tdrag Card DropZone\r\n"
      "0.25 tap-at 10 20.5\n"
      "1 drag-at 1 2 3 4\n"
      "1.5 pinch Crate 0.5\n"
      "2 key Escape\n"
      "   3 dump\n"
      "3 dump-ui\n"
      "3 screenshot /tmp/a.png\n"
      "4 quit\n",
      error);
  ASSERT_TRUE(script) << error;
  const auto& lines = script->Lines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0].number, 3);
  // The trailing comment and the spaces before it are not part of the kept text.
  EXPECT_EQ(lines[0].text, "0 tap ClickButton");
  EXPECT_EQ(lines[0].words, std::vector<std::string>({"ClickButton"}));
  EXPECT_EQ(lines[1].verb, Verb::Drag);
  EXPECT_EQ(lines[1].time, 0.25);
  // This line uses a tab as separator and ends in a carriage return, which must not stick to the
  // last name.
  EXPECT_EQ(lines[1].words, std::vector<std::string>({"Card", "DropZone"}));
  EXPECT_EQ(lines[2].numbers, std::vector<float>({10.0f, 20.5f}));
  EXPECT_EQ(lines[3].numbers, std::vector<float>({1.0f, 2.0f, 3.0f, 4.0f}));
  EXPECT_EQ(lines[4].words, std::vector<std::string>({"Crate"}));
  // Names go to words and numeric arguments to numbers; a pinch fills both.
  EXPECT_EQ(lines[4].numbers, std::vector<float>({0.5f}));
  EXPECT_EQ(lines[5].words, std::vector<std::string>({"Escape"}));
  const std::vector<Verb> verbs = {lines[6].verb, lines[7].verb, lines[8].verb, lines[9].verb};
  EXPECT_EQ(verbs, std::vector<Verb>({Verb::Dump, Verb::DumpUi, Verb::Screenshot, Verb::Quit}));
  EXPECT_EQ(lines[8].words, std::vector<std::string>({"/tmp/a.png"}));
  EXPECT_EQ(lines[9].number, 12);
}

TEST(ScriptTest, TheFirstFaultyLineIsNamedWithItsNumberAndText) {
  // Each fault is placed after a good line at 1 s. Equal times are allowed, so "1 wave" fails for
  // its verb, while 0.5 is a valid time that fails only because it goes back. 1e300 is a number
  // but beyond the range, and nan is refused as no number.
  const std::pair<std::string, std::string> cases[] = {
      {"1 wave Crate", "line 2 (1 wave Crate): unknown verb \"wave\""},
      {"soon tap Crate", "line 2 (soon tap Crate): the time must be a number of seconds from 0 to 1e9"},
      {"-1 tap Crate", "line 2 (-1 tap Crate): the time must be a number of seconds from 0 to 1e9"},
      {"1e300 tap Crate", "line 2 (1e300 tap Crate): the time must be a number of seconds from 0 to 1e9"},
      {"0.5 tap Crate", "line 2 (0.5 tap Crate): lines must come in time order"},
      {"2", "line 2 (2): a verb must follow the time"},
      {"2 tap", "line 2 (2 tap): expected tap NAME"},
      {"2 drag Card", "line 2 (2 drag Card): expected drag NAME NAME"},
      {"2 quit now", "line 2 (2 quit now): expected quit"},
      {"2 tap-at 10 x", "line 2 (2 tap-at 10 x): expected tap-at X Y, and \"x\" is no number"},
      {"2 drag-at 1 2 3 nan", "line 2 (2 drag-at 1 2 3 nan): expected drag-at X1 Y1 X2 Y2, and \"nan\" is no number"},
      {"2 pinch Crate 0", "line 2 (2 pinch Crate 0): the pinch factor must be above 0"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    std::string error;
    EXPECT_FALSE(Parse("1 tap Crate\n" + line + "\n3 quit\n", error));
    EXPECT_EQ(error, message);
  }
}
