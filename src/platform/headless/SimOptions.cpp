#include "platform/headless/SimOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/LocalClock.h"
#include "platform/common/CommandLine.h"
#include "platform/headless/Bots.h"
#include "platform/headless/Script.h"

namespace platform::headless {

namespace {

// The text must be used up to its end. For the integer options this refuses "59.94", which stops
// at the point, and for the unsigned seed it refuses "-1".
template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
  const char* end = text.data() + text.size();
  const auto [stop, status] = std::from_chars(text.data(), end, value);
  return status == std::errc() && stop == end && !text.empty();
}

// Splits at the first 'x', so "1080x1920" gives 1080 and 1920, while "1080x1920x2" fails because
// "1920x2" is not a whole number. `size` is written only on success.
bool ReadSize(std::string_view text, glm::ivec2& size) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return false;
  int width = 0;
  int height = 0;
  if (!ReadNumber(text.substr(0, cross), width) || !ReadNumber(text.substr(cross + 1), height)) return false;
  constexpr int kLargest = 16384;
  if (width < 1 || height < 1 || width > kLargest || height > kLargest) return false;
  size = {width, height};
  return true;
}

// A local time such as 2024-05-01T09:30:00+02:00. The offset as written
// becomes the zone of the run's clock; a time without one, or ending in Z,
// is in a zone at UTC.
std::optional<engine::DateTime> ReadClock(std::string_view text) {
  int offsetMinutes = 0;
  // Looks for a sign six characters from the end and a colon three from the end. The colon tells
  // an offset from the hyphens of a plain date, and the length check keeps the indexes inside the
  // text.
  if (text.size() > 6 && (text[text.size() - 6] == '+' || text[text.size() - 6] == '-') &&
      text[text.size() - 3] == ':') {
    int hours = 0;
    int minutes = 0;
    if (ReadNumber(text.substr(text.size() - 5, 2), hours) && ReadNumber(text.substr(text.size() - 2, 2), minutes))
      offsetMinutes = (text[text.size() - 6] == '-' ? -1 : 1) * (hours * 60 + minutes);
  }
  // Parsing against a clock in the written zone keeps the wall-clock time as written.
  const engine::ManualClock zone(engine::DateTime(), offsetMinutes);
  const std::optional<engine::DateTime> parsed = engine::DateTime::Parse(text, zone);
  if (!parsed) return std::nullopt;
  // The instant is kept and only labelled as local time with the written offset, which StartClock
  // later reads back from it.
  return engine::DateTime(parsed->Ticks(), engine::DateTimeKind::Local, offsetMinutes);
}

}  // namespace

std::string SimOptions::Usage(std::string_view program) {
  const std::string indent(program.size() + 8, ' ');
  return "usage: " + std::string(program) +
         " [--store PATH] [--seconds S] [--fps N] [--seed N] [--clock YYYY-MM-DDTHH:MM:SS[+HH:MM]]\n" + indent +
         "[--script FILE] [--analytics PATH] [--dev] [--size WxH] [--balance FILE]\n" + indent +
         "[--bot greedy|casual | --monkey SEED] [--report FILE.csv] [--plot FILE.svg] [--invariants]\n" + indent +
         "[--announce]\n";
}

std::string SimOptions::Help(std::string_view program) {
  return Usage(program) + "       " + std::string(program) + " --help | --version\n" +
         "Runs Deskwork headless on a virtual clock, driven by a script or played by a simulated player;\n"
         "the log goes to standard output. A value follows its option or an '=' (--seconds=60).\n"
         "\n"
         "  --store PATH      the preferences file (none: kept in memory, nothing is saved)\n"
         "  --seconds S       game time to run, at most 1e9 (none: until the script ends)\n"
         "  --fps N           frames per second, 1 to 1000 (default 60)\n"
         "  --seed N          the random seed (default 1)\n"
         "  --clock T         the local time at the start (default: the system's)\n"
         "  --script FILE     lines of `SECONDS VERB ARGS`; the verbs (screenshot only in deskwork-snap):\n"
         "                    " +
         VerbNames() + "\n" +
         "  --analytics PATH  where the analytics events go, as JSON lines\n"
         "  --dev             the game's developer controls\n"
         "  --size WxH        the virtual screen in pixels (default 1080x1920)\n"
         "  --balance FILE    the balance to play (default: balance.json of the program's data)\n"
         "  --bot NAME        a bot plays for --seconds: greedy or casual\n"
         "  --monkey SEED     a random player plays for --seconds\n"
         "  --report FILE     with a player: a CSV row per game minute\n"
         "  --plot FILE       with a player: the report's chart as SVG\n"
         "  --invariants      with a player: check the invariants after every game hour\n"
         "  --announce        what a screen reader would hear, as \"announce: \" lines of the log\n"
         "  -h, --help        this help\n"
         "  --version         the program's version\n"
         "\n"
         "Exit status: 0 at the end of the run or after quit, 1 when a script line cannot be carried out\n"
         "or a report cannot be written, 2 for bad options, 3 when another game plays on the same --store,\n"
         "4 when an invariant is broken.\n";
}

std::optional<SimOptions> SimOptions::Parse(std::span<const char* const> args, std::string& error) {
  static constexpr CommandLine::Option kOptions[] = {
      {"--store", true},     {"--seconds", true}, {"--fps", true},
      {"--seed", true},      {"--clock", true},   {"--script", true},
      {"--analytics", true}, {"--size", true},    {"--balance", true},
      {"--bot", true},       {"--monkey", true},  {"--report", true},
      {"--plot", true},      {"--dev"},           {"--invariants"},
      {"--announce"},        {"--help"},          {"-h"},
      {"--version"},
  };
  const std::optional<std::vector<CommandLine::Item>> items = CommandLine::Read(args, kOptions, error);
  if (!items) return std::nullopt;
  SimOptions options;
  for (const CommandLine::Item& item : *items) {
    const std::string_view name = item.name;
    const std::string_view value = item.value;
    if (item.IsOperand()) {
      error = "unexpected argument \"" + item.value + "\"";
      return std::nullopt;
    }
    if (name == "--dev" || name == "--invariants" || name == "--announce" || name == "--version" || name == "--help" ||
        name == "-h") {
      bool& flag = name == "--dev"          ? options.dev
                   : name == "--invariants" ? options.invariants
                   : name == "--announce"   ? options.announce
                   : name == "--version"    ? options.version
                                            : options.help;
      flag = true;
      continue;
    }
    if (value.empty()) {
      error = std::string(name) + " needs a value";
      return std::nullopt;
    }
    const auto refuse = [&](const char* expected) {
      error = std::string(name) + " " + std::string(value) + ": expected " + expected;
      return std::nullopt;
    };
    if (name == "--store") {
      options.storePath = std::filesystem::path(value);
    } else if (name == "--script") {
      options.scriptPath = std::filesystem::path(value);
    } else if (name == "--analytics") {
      options.analyticsPath = std::filesystem::path(value);
    } else if (name == "--balance") {
      options.balancePath = std::filesystem::path(value);
    } else if (name == "--report") {
      options.reportPath = std::filesystem::path(value);
    } else if (name == "--plot") {
      options.plotPath = std::filesystem::path(value);
    } else if (name == "--bot") {
      if (!MakeBot(value)) return refuse(("a bot: " + BotNames()).c_str());
      options.bot = std::string(value);
    } else if (name == "--monkey") {
      std::uint32_t seed = 0;
      if (!ReadNumber(value, seed)) return refuse("a whole number from 0 to 4294967295");
      options.monkeySeed = seed;
    } else if (name == "--seconds") {
      double seconds = 0.0;
      if (!ReadNumber(value, seconds) || !std::isfinite(seconds) || seconds < 0.0 || seconds > kLongestRunSeconds)
        return refuse("a number of seconds from 0 to 1e9");
      options.seconds = seconds;
    } else if (name == "--fps") {
      if (!ReadNumber(value, options.fps) || options.fps < 1 || options.fps > 1000)
        return refuse("frames per second from 1 to 1000");
    } else if (name == "--seed") {
      if (!ReadNumber(value, options.seed)) return refuse("a whole number from 0 to 4294967295");
    } else if (name == "--clock") {
      options.clockStart = ReadClock(value);
      if (!options.clockStart) return refuse("a local time such as 2024-05-01T09:30:00+02:00");
    } else if (!ReadSize(value, options.screenSize)) {
      return refuse("a screen size in pixels such as 1080x1920");
    }
  }
  if (options.bot && options.monkeySeed) {
    error = "--bot and --monkey are two players: give one";
    return std::nullopt;
  }
  if (options.HasPlayer() && (options.scriptPath || !options.seconds)) {
    error = "a player (--bot, --monkey) plays without a script, for --seconds";
    return std::nullopt;
  }
  if (!options.HasPlayer() && (options.reportPath || options.plotPath || options.invariants)) {
    error = "--report, --plot and --invariants follow a player: add --bot or --monkey";
    return std::nullopt;
  }
  return options;
}

}  // namespace platform::headless
