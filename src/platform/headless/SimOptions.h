#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/DateTime.h"

namespace platform::headless {

// The command line of deskwork-sim.
struct SimOptions {
  // The preferences file; none keeps the preferences in memory, so that a
  // simulation never touches the player's own save by accident.
  std::optional<std::filesystem::path> storePath;
  // Game time to run for; none runs until the script is done.
  std::optional<double> seconds;
  int fps = 60;
  std::uint32_t seed = 1;
  // The local time at the start of the run, with its offset from UTC; none
  // starts from the system's current local time.
  std::optional<engine::DateTime> clockStart;
  std::optional<std::filesystem::path> scriptPath;
  // Where the application writes its analytics events as JSON lines; the
  // driver only carries it to the application.
  std::optional<std::filesystem::path> analyticsPath;
  bool dev = false;
  // A balance file to play instead of the one beside the program.
  std::optional<std::filesystem::path> balancePath;
  // A player instead of a script: a bot by name, or the monkey with its seed.
  std::optional<std::string> bot;
  std::optional<std::uint32_t> monkeySeed;
  // What a player's run writes: a row per game minute as CSV, the chart of
  // those rows as SVG, and a check of the invariants after every game hour.
  std::optional<std::filesystem::path> reportPath;
  std::optional<std::filesystem::path> plotPath;
  bool invariants = false;
  // What a screen reader would hear goes into the transcript; off, the
  // transcript holds only the game's own lines.
  bool announce = false;
  // The virtual screen in pixels.
  glm::ivec2 screenSize{1080, 1920};
  bool help = false;
  bool version = false;

  bool HasPlayer() const { return bot || monkeySeed; }

  // Reads the arguments after the program name. Gives nothing and says why
  // in `error` for an unknown option, a missing value or a value out of range.
  static std::optional<SimOptions> Parse(std::span<const char* const> args, std::string& error);
  // The synopsis for a mistake, and what --help prints (the synopsis, every
  // option, the exit statuses), for `program`: deskwork-sim or deskwork-snap,
  // which take the same options.
  static std::string Usage(std::string_view program);
  static std::string Help(std::string_view program);
};

}  // namespace platform::headless
