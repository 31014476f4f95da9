// deskwork-sim: the game on the headless platform, on a virtual clock, driven
// by a script or played by a simulated player. See docs/tools.md ("Simulation:
// deskwork-sim").
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <sstream>

#include "engine/LogAnnouncer.h"
#include "game/employees/StuckOfficeRescue.h"
#include "game/scene/DeskworkApplication.h"
#include "game/storage/ProfileBackup.h"
#include "game/storage/SaveDocumentNormalizer.h"
#include "platform/ProgramVersion.h"
#include "platform/headless/Bots.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/MonkeyPlayer.h"
#include "platform/headless/PlayerRun.h"
#include "platform/headless/ProgressChart.h"
#include "platform/headless/Simulation.h"
#include "platform/headless/SoakWatch.h"
#include "platform/posix/ProgramData.h"
#include "platform/posix/StandardStreamsLog.h"
#include "platform/posix/StoreLock.h"

namespace {

using platform::headless::SimOptions;

// Writes one of the run's files; false (and a line on standard error) when it cannot.
template <typename WriteTo>
bool WriteFile(const std::filesystem::path& path, WriteTo write) {
  std::ofstream file(path, std::ios::binary);
  write(file);
  file.close();
  if (file) return true;
  std::cerr << "deskwork-sim: " << path.string() << " cannot be written\n";
  return false;
}

// A player's run: the bot or the monkey plays every session; the report,
// the chart and the hourly invariants follow it as the options ask.
int PlayerPlays(const SimOptions& options, platform::headless::HeadlessServices& services,
                const platform::headless::PlayerRun::Launch& launch) {
  using namespace platform::headless;
  const std::unique_ptr<Player> player =
      options.bot ? MakeBot(*options.bot) : std::make_unique<MonkeyPlayer>(*options.monkeySeed);
  PlayerRun run(*player, options, services.Clock(), std::cout);
  ProgressReport report;
  if (options.reportPath || options.plotPath) run.SetReport(&report);
  std::optional<SoakWatch> soak;
  if (options.invariants) {
    // The stored profile is read by the rules deskwork-save uses, with its log lines kept out of the transcript.
    soak.emplace(
        InvariantCheck(options.storePath,
                       [&services](const std::string& stored) {
                         engine::Log quiet([](engine::LogLevel, std::string_view) {});
                         return SaveDocumentNormalizer::Normalize(stored, services.Clock(), quiet).loaded;
                       }),
        // Every launch is the game's own.
        [](engine::Application& app) { return static_cast<DeskworkApplication&>(app).Office().rescue->IsStuck(); },
        std::cout);
    run.AddCheck(1.0, [&soak](engine::Application& app, int second) { return soak->AfterSecond(app, second); });
    run.AddCheck(3600.0, [&soak](engine::Application& app, int hour) { return soak->AfterHour(app, hour); });
  }
  const int status = run.Run(launch);
  bool written = true;
  if (options.reportPath)
    written = WriteFile(*options.reportPath, [&](std::ostream& out) { report.WriteCsv(out); }) && written;
  if (options.plotPath)
    written = WriteFile(*options.plotPath,
                        [&](std::ostream& out) {
                          ProgressChart::Write(out, {{options.bot.value_or("monkey"), report.Rows()}});
                        }) &&
              written;
  return status != 0 ? status : written ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::string error = "nothing to run: give a --script, --seconds or a player";
  // A run needs to be told what to play: without arguments it says how.
  const std::optional<SimOptions> options =
      argc < 2 ? std::nullopt
               : SimOptions::Parse(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)), error);
  if (!options) {
    std::cerr << "deskwork-sim: " << error << '\n' << SimOptions::Usage("deskwork-sim");
    return 2;
  }
  if (options->help || options->version) {
    std::cout << (options->help ? SimOptions::Help("deskwork-sim") : platform::VersionLine("deskwork-sim"));
    return 0;
  }
  std::ifstream scriptFile;
  std::istringstream noScript;
  if (options->scriptPath) {
    scriptFile.open(*options->scriptPath);
    if (!scriptFile) {
      std::cerr << "deskwork-sim: the script " << options->scriptPath->string() << " cannot be read\n";
      return 2;
    }
  }
  std::optional<std::string> balanceText;
  if (options->balancePath) {
    std::ifstream balanceFile(*options->balancePath, std::ios::binary);
    if (!balanceFile) {
      std::cerr << "deskwork-sim: the balance file " << options->balancePath->string() << " cannot be read\n";
      return 2;
    }
    balanceText.emplace(std::istreambuf_iterator<char>(balanceFile), std::istreambuf_iterator<char>());
  }
  // One game per store: a second one on it stops here.
  std::optional<platform::StoreLock> storeLock;
  if (options->storePath && !(storeLock = platform::StoreLock::Take("deskwork-sim", *options->storePath)))
    return platform::StoreLock::InUseStatus;
  // Error lines go to standard output too: a run reads as one transcript.
  // The backup lives in a file of its own, so that damage to one is cured by the other.
  platform::headless::HeadlessServices services(*options, platform::StandardStreamsSink(false), {ProfileBackup::Key},
                                                storeLock ? &*storeLock : nullptr);
  // What a screen reader would hear joins the transcript only when asked for.
  engine::LogAnnouncer announcer(services.GetLog());
  const PlatformServices platformServices{.Log = &services.GetLog(),
                                          .Preferences = &services.Store(),
                                          .Clock = &services.Clock(),
                                          .Random = &services.GetRandom(),
                                          .Analytics = &services.Analytics(),
                                          .Attribution = &services.Attribution(),
                                          .Announcer = options->announce ? &announcer : nullptr};
  if (!options->balancePath) balanceText = platform::ReadProgramData("balance.json", services.GetLog());
  const auto launch = [&] {
    return std::make_unique<DeskworkApplication>(platformServices, nullptr,
                                                 DeskworkApplication::Settings{options->dev, balanceText});
  };
  if (options->HasPlayer()) return PlayerPlays(*options, services, launch);
  const std::unique_ptr<DeskworkApplication> application = launch();
  std::istream& script = options->scriptPath ? static_cast<std::istream&>(scriptFile) : noScript;
  return platform::headless::RunSimulation(*application, *options, script, services.Clock(), std::cout);
}
