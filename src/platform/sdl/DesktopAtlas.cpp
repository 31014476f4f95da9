#include "platform/sdl/DesktopAtlas.h"

#include <string>

#include "platform/posix/FileBytes.h"
#include "platform/posix/ProgramData.h"
#include "platform/sdl/DesktopFonts.h"
#include "render/FontAtlasFile.h"

namespace platform {

std::optional<render::FontAtlas> DesktopAtlas::Load(engine::Log& log) { return Load(log, FindProgramData(kFile)); }

std::optional<render::FontAtlas> DesktopAtlas::Load(engine::Log& log,
                                                    const std::optional<std::filesystem::path>& file) {
  if (!file) {
    log.Info(std::string("deskwork: no prebuilt font atlas (") + kFile +
             " in the program's data folder); building it from the fonts");
  } else if (const auto bytes = ReadFileBytes(*file); !bytes) {
    log.Error("deskwork: cannot read the font atlas " + file->string() + "; building it from the fonts");
  } else if (auto atlas = render::FontAtlasFile::Read(log, *bytes)) {
    return atlas;
  } else {
    // Read has said what is wrong with it.
    log.Info("deskwork: building the font atlas from the fonts instead of " + file->string());
  }
  const auto fonts = DesktopFonts::Load(log);
  return fonts ? render::FontAtlas::Build(log, fonts->regular, fonts->bold) : std::nullopt;
}

}  // namespace platform
