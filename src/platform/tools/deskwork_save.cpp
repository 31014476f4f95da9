// deskwork-save: inspect and repair a Deskwork save document.
//
//   deskwork-save < save.json > normalized.json
//
// Reads a save document (the string stored under "Profile") on standard
// input, loads it exactly as the game does at start-up and writes the
// document the game would store after loading it, followed by a newline, on
// standard output. Times with an offset come out in this machine's time zone.
// Log lines (a repair of out-of-range values; for an unreadable document the
// document itself and "The profile can't be deserialized!") go to standard
// error.
//
// Exit status: 0 when the document was loaded (and after --help or
// --version); 1 when it could not be read (standard output then holds a
// fresh profile's document); 2 on a usage error.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "game/storage/SaveDocumentNormalizer.h"
#include "platform/ProgramVersion.h"
#include "platform/common/CommandLine.h"
#include "platform/posix/SystemClock.h"

namespace {

constexpr std::string_view Usage =
    "usage: deskwork-save < SAVE.json\n"
    "       deskwork-save --help | --version\n"
    "Reads a Deskwork save document on standard input and writes the document the game would store\n"
    "after loading it on standard output. Log lines go to standard error.\n"
    "Exit status: 0 loaded, 1 unreadable (a fresh profile is written), 2 usage error.\n";

}  // namespace

int main(int argc, char** argv) {
  static constexpr platform::CommandLine::Option kOptions[] = {{"--help"}, {"-h"}, {"--version"}};
  std::string error;
  const auto items = platform::CommandLine::Read(
      std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)), kOptions, error);
  if (items && !items->empty()) {
    const platform::CommandLine::Item& item = items->front();
    if (item.IsOperand()) {
      error = "unexpected argument \"" + item.value + "\" (the save comes on standard input)";
    } else if (items->size() > 1) {
      error = std::string(item.name) + " goes alone";
    } else if (item.name == "--version") {
      std::cout << platform::VersionLine("deskwork-save");
      return 0;
    } else {
      std::cout << Usage;
      return 0;
    }
  }
  if (!error.empty()) {
    std::cerr << "deskwork-save: " << error << '\n' << Usage;
    return 2;
  }
  std::ios::sync_with_stdio(false);
  std::cin >> std::noskipws;
  const std::string stored{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};

  engine::Log log([](engine::LogLevel, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  });
  platform::SystemClock clock;
  const SaveDocumentNormalizer::Result result = SaveDocumentNormalizer::Normalize(stored, clock, log);
  std::cout << result.document << '\n';
  std::cout.flush();
  return result.loaded ? 0 : 1;
}
