#include "platform/sdl/DesktopStartFiles.h"

#include "platform/posix/ProgramData.h"
#include "platform/sdl/DesktopAtlas.h"
#include "platform/sdl/PngFile.h"

namespace platform {

DesktopStartFiles DesktopStartFiles::Read(engine::Log& log) {
  DesktopStartFiles files;
  // The icon the launcher shows, drawn at build time and installed with the program.
  if (const auto iconPath = FindProgramData("icon-256.png")) {
    files.icon = ReadPng(*iconPath, log);
    if (files.icon) log.Info("deskwork: window icon " + iconPath->string());
  }
  if (auto atlas = DesktopAtlas::Load(log)) files.assets = render::RendererAssets::Make(std::move(*atlas));
  return files;
}

}  // namespace platform
