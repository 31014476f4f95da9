// deskwork-snap: deskwork-sim with pictures. It takes deskwork-sim's options
// and script, runs the game the same way on a virtual clock, and draws the
// screen offscreen for each `screenshot PATH` line of the script, so that
// any moment of a scripted play can be looked at. See docs/tools.md.
#include <fstream>
#include <iostream>
#include <span>

#include "game/scene/DeskworkApplication.h"
#include "game/storage/ProfileBackup.h"
#include "platform/ProgramVersion.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/Simulation.h"
#include "platform/posix/ProgramData.h"
#include "platform/posix/StandardStreamsLog.h"
#include "platform/posix/StoreLock.h"
#include "platform/sdl/DesktopAtlas.h"
#include "platform/sdl/GlWindow.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlVideo.h"
#include "render/Renderer.h"

int main(int argc, char* argv[]) {
  using platform::headless::SimOptions;
  std::string error;
  const std::optional<SimOptions> options =
      SimOptions::Parse(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)), error);
  if (options && (options->help || options->version)) {
    std::cout << (options->help ? SimOptions::Help("deskwork-snap") : platform::VersionLine("deskwork-snap"));
    return 0;
  }
  if (!options || !options->scriptPath) {
    std::cerr << "deskwork-snap: " << (options ? "--script is needed" : error) << '\n'
              << SimOptions::Usage("deskwork-snap");
    return 2;
  }
  std::ifstream script(*options->scriptPath);
  if (!script) {
    std::cerr << "deskwork-snap: the script " << options->scriptPath->string() << " cannot be read\n";
    return 2;
  }
  // One game per store: a second one on it stops here.
  std::optional<platform::StoreLock> storeLock;
  if (options->storePath && !(storeLock = platform::StoreLock::Take("deskwork-snap", *options->storePath)))
    return platform::StoreLock::InUseStatus;
  platform::headless::HeadlessServices services(*options, platform::StandardStreamsSink(false), {ProfileBackup::Key},
                                                storeLock ? &*storeLock : nullptr);
  engine::Log& log = services.GetLog();

  platform::SdlVideo video;
  if (video.Start(true) == platform::SdlVideo::Result::NoDisplay) return 1;
  const auto window = platform::GlWindow::Open(log, {"Deskwork", options->screenSize, false});
  auto atlas = window ? platform::DesktopAtlas::Load(log) : std::nullopt;
  const auto renderer =
      atlas ? render::Renderer::Create(log, std::move(*atlas), window->MultisampleStorage()) : nullptr;
  if (!renderer) return 1;

  const PlatformServices platformServices{&log,
                                          &services.Store(),
                                          &services.Clock(),
                                          &services.GetRandom(),
                                          &services.Analytics(),
                                          &services.Attribution()};
  DeskworkApplication application(platformServices, nullptr,
                                  {options->dev, platform::ReadProgramData("balance.json", log)});
  const auto take = [&](const std::string& path) -> std::string {
    renderer->Render(application.GetScene());
    if (!platform::WritePng(path, renderer->Capture(), log)) return "cannot write " + path;
    std::cout << "snap: " << path << '\n';
    return {};
  };
  return platform::headless::RunSimulation(application, *options, script, services.Clock(), std::cout, take);
}
