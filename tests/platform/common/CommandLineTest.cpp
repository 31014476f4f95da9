#include "platform/common/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::CommandLine;

constexpr CommandLine::Option kOptions[] = {{"--store", true}, {"--dev"}, {"-h"}};

// The items as "name=value" for an option with a value, "name" for a flag,
// "value" for an operand; or the error.
std::string Read(std::vector<const char*> arguments) {
  std::string error;
  const auto items = CommandLine::Read(arguments, kOptions, error);
  if (!items) return "error: " + error;
  std::string read;
  for (const CommandLine::Item& item : *items) {
    if (!read.empty()) read += " | ";
    read += item.IsOperand()         ? item.value
            : item.name == "--store" ? std::string(item.name) + "=" + item.value
                                     : std::string(item.name);
  }
  return read;
}

TEST(CommandLineTest, ReadsOptionsAsGnuProgramsDo) {
  const std::pair<std::vector<const char*>, std::string> cases[] = {
      {{"--store", "a.json", "--dev"}, "--store=a.json | --dev"},
      {{"--store=a.json", "-h"}, "--store=a.json | -h"},
      // Only the first '=' splits; an empty value is the program's to judge.
      {{"--store=a=b.json"}, "--store=a=b.json"},
      {{"--store="}, "--store="},
      // A value is the next argument, whatever it looks like.
      {{"--store", "--dev"}, "--store=--dev"},
      // `--` ends the options; "-" alone is an operand (standard input, by custom).
      {{"--dev", "--", "--store", "-h"}, "--dev | --store | -h"},
      {{"-", "report.csv"}, "- | report.csv"},
      {{}, ""},
  };
  for (const auto& [arguments, read] : cases) EXPECT_EQ(Read(arguments), read);
}

TEST(CommandLineTest, SaysWhatIsWrongWithABadArgument) {
  const std::pair<std::vector<const char*>, std::string> cases[] = {
      {{"--stor", "a.json"}, "error: unknown option \"--stor\""},
      {{"--dev", "--x=1"}, "error: unknown option \"--x\""},
      {{"-hv"}, "error: unknown option \"-hv\""},
      {{"-h=1"}, "error: unknown option \"-h=1\""},
      {{"--store"}, "error: --store needs a value"},
      {{"--dev=yes"}, "error: --dev takes no value"},
  };
  for (const auto& [arguments, read] : cases) EXPECT_EQ(Read(arguments), read);
}

}  // namespace
