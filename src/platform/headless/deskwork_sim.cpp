// deskwork-sim: the game on the headless platform, on a virtual clock, driven
// by a script. See README.md ("Simulation: deskwork-sim").
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>

#include "game/scene/DeskworkApplication.h"
#include "platform/ProgramVersion.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/Simulation.h"
#include "platform/posix/ProgramData.h"
#include "platform/posix/StandardStreamsLog.h"

int main(int argc, char* argv[]) {
  using platform::headless::SimOptions;
  std::string error;
  const std::optional<SimOptions> options =
      SimOptions::Parse(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)), error);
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
  // Error lines go to standard output too: a run reads as one transcript.
  platform::headless::HeadlessServices services(*options, platform::StandardStreamsSink(false));
  const PlatformServices platformServices{&services.GetLog(), &services.Store(),     &services.Clock(),
                                          &services.GetRandom(), &services.Analytics(), &services.Attribution()};
  DeskworkApplication application(platformServices, nullptr,
                                  {options->dev, platform::ReadProgramData("balance.json", services.GetLog())});
  std::istream& script = options->scriptPath ? static_cast<std::istream&>(scriptFile) : noScript;
  return platform::headless::RunSimulation(application, *options, script, services.Clock(), std::cout);
}
