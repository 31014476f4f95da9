#pragma once
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace platform::headless {

// The longest run, in seconds of game time (about 31 years): frame numbers
// and clock ticks stay well inside 64 bits.
constexpr double kLongestRunSeconds = 1e9;

enum class Verb { Tap, Drag, TapAt, DragAt, Pinch, Key, Quit, Dump, DumpUi, DumpLayout, Screenshot };

// One line of a simulation script: `<seconds> <verb> <args>`.
struct ScriptLine {
  int number = 0;     // in the file, from 1
  std::string text;   // as written, for messages
  double time = 0.0;  // seconds of game time from the start of the run
  Verb verb = Verb::Quit;
  std::vector<std::string> words;  // object names, or the key
  std::vector<float> numbers;      // positions, or the pinch factor
};

// A whole script, read and checked before the run starts so that a typo on
// the last line does not cost a long run: every verb is known, has its
// arguments, and the lines come in time order (equal times run in file
// order). `#` starts a comment; blank lines are skipped. Whether the named
// objects exist is only known when a line is carried out.
class Script {
 public:
  Script() = default;
  // Gives nothing and names the first faulty line in `error`.
  static std::optional<Script> Parse(std::istream& in, std::string& error);

  const std::vector<ScriptLine>& Lines() const { return _lines; }

 private:
  std::vector<ScriptLine> _lines;
};

// A line that a player makes as it plays, rather than one read from a file
// (its number is 0); its text is written as a script would write it.
ScriptLine MakeLine(Verb verb, std::vector<std::string> words = {}, std::vector<float> numbers = {});

// Every verb a script may use, in the order of the parser's table, joined by
// ", ": the help prints this list so that it cannot fall behind the parser.
std::string VerbNames();

// "line 7 (3.5 tap Crate)", or for a player's line "the player's move (tap
// Crate)": how messages name a line.
std::string Describe(const ScriptLine& line);

}  // namespace platform::headless
