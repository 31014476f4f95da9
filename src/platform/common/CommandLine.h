#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A command line read as GNU's programs read theirs (getopt_long): an option
// takes its value as the next argument or after '=' (`--store PATH`,
// `--store=PATH`), `--` ends the options, and every other argument that does
// not start with '-' (or is "-" alone) is an operand. Each program checks
// the values itself; this says only what is not an option at all.
class CommandLine {
 public:
  // An option the program knows, such as {"--store", true} or {"-h", false}.
  struct Option {
    std::string_view name;
    bool takesValue = false;
  };
  // One argument: an option by its name with its value (none for a flag), or
  // an operand (an empty name, the text as its value).
  struct Item {
    std::string_view name;
    std::string value;

    bool IsOperand() const { return name.empty(); }
  };

  // The arguments after the program name, in order. Nothing, with what was
  // wrong in `error` ("unknown option \"--x\"", "--store needs a value",
  // "--dev takes no value"), at the first mistake.
  static std::optional<std::vector<Item>> Read(std::span<const char* const> arguments, std::span<const Option> options,
                                               std::string& error);
};

}  // namespace platform
