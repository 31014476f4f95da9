#include "platform/headless/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

#include "engine/NumberFormat.h"

namespace platform::headless {

namespace {

// The arguments of each verb: 'w' a word (an object name or a key), 'n' a number.
struct VerbShape {
  // The length of `arguments` is also the number of words that must follow the verb, and `usage`
  // is quoted in messages. A new verb needs a row here to be recognised.
  std::string_view name;
  Verb verb;
  std::string_view arguments;
  std::string_view usage;
};

constexpr VerbShape kVerbs[] = {
    {"tap", Verb::Tap, "w", "tap NAME"},
    {"drag", Verb::Drag, "ww", "drag NAME NAME"},
    {"tap-at", Verb::TapAt, "nn", "tap-at X Y"},
    {"drag-at", Verb::DragAt, "nnnn", "drag-at X1 Y1 X2 Y2"},
    {"pinch", Verb::Pinch, "wn", "pinch NAME FACTOR"},
    {"key", Verb::Key, "w", "key K"},
    {"quit", Verb::Quit, "", "quit"},
    {"dump", Verb::Dump, "", "dump"},
    {"dump-ui", Verb::DumpUi, "", "dump-ui"},
    {"dump-layout", Verb::DumpLayout, "", "dump-layout"},
    {"screenshot", Verb::Screenshot, "w", "screenshot PATH"},
};

// Succeeds only if the whole word is a finite number: "1.5x" stops early and fails, "inf" parses
// but is not finite, and a value too large for the type is an error.
template <typename Number>
bool ReadNumber(const std::string& text, Number& value) {
  const char* end = text.data() + text.size();
  const auto [stop, status] = std::from_chars(text.data(), end, value);
  return status == std::errc() && stop == end && std::isfinite(value);
}

// Carriage returns count as blanks because getline leaves them at the end of lines in files with
// CRLF endings.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Fills the line from its words; an empty string when it is well formed.
std::string ReadLine(const std::vector<std::string>& words, double previousTime, ScriptLine& line) {
  if (!ReadNumber(words[0], line.time) || line.time < 0.0 || line.time > kLongestRunSeconds)
    return "the time must be a number of seconds from 0 to 1e9";
  // Equal times pass, so several lines may share one moment.
  if (line.time < previousTime) return "lines must come in time order";
  if (words.size() < 2) return "a verb must follow the time";
  const VerbShape* shape = nullptr;
  for (const VerbShape& candidate : kVerbs)
    if (candidate.name == words[1]) shape = &candidate;
  if (!shape) return "unknown verb \"" + words[1] + "\"";
  line.verb = shape->verb;
  // The time and the verb are the two words not counted: "2 drag A B" has four words, which leaves
  // two for "ww".
  if (words.size() - 2 != shape->arguments.size()) return "expected " + std::string(shape->usage);
  for (std::size_t i = 0; i < shape->arguments.size(); ++i) {
    const std::string& word = words[i + 2];
    if (shape->arguments[i] == 'w') {
      line.words.push_back(word);
      continue;
    }
    float number = 0.0f;
    if (!ReadNumber(word, number))
      return "expected " + std::string(shape->usage) + ", and \"" + word + "\" is no number";
    line.numbers.push_back(number);
  }
  // The "wn" shape guarantees that one number has been stored by now.
  if (line.verb == Verb::Pinch && !(line.numbers[0] > 0.0f)) return "the pinch factor must be above 0";
  return {};
}

}  // namespace

std::string Describe(const ScriptLine& line) {
  if (line.number == 0) return "the player's move (" + line.text + ")";
  return "line " + std::to_string(line.number) + " (" + line.text + ")";
}

std::string VerbNames() {
  std::string names;
  for (const VerbShape& shape : kVerbs) {
    if (!names.empty()) names += ", ";
    names += shape.name;
  }
  return names;
}

ScriptLine MakeLine(Verb verb, std::vector<std::string> words, std::vector<float> numbers) {
  ScriptLine line;
  line.verb = verb;
  for (const VerbShape& shape : kVerbs)
    if (shape.verb == verb) line.text = shape.name;
  for (const std::string& word : words) line.text.append(" ").append(word);
  for (const float number : numbers) line.text.append(" ").append(engine::FormatFloat(number));
  line.words = std::move(words);
  line.numbers = std::move(numbers);
  return line;
}

std::optional<Script> Script::Parse(std::istream& in, std::string& error) {
  Script script;
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    ScriptLine line;
    // Number and text are set before any check, since Describe needs both to name a faulty line.
    // Blank and comment lines are counted too, so the number matches the file.
    line.number = number;
    line.text = Trimmed(raw.substr(0, raw.find('#')));
    if (line.text.empty()) continue;
    std::istringstream stream(line.text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    const double previousTime = script._lines.empty() ? 0.0 : script._lines.back().time;
    // The first line is compared with time 0, later ones with the line accepted before them.
    if (const std::string fault = ReadLine(words, previousTime, line); !fault.empty()) {
      error = Describe(line) + ": " + fault;
      return std::nullopt;
    }
    script._lines.push_back(std::move(line));
  }
  return script;
}

}  // namespace platform::headless
