#pragma once
#include <filesystem>
#include <optional>

#include "engine/Log.h"
#include "render/FontAtlas.h"

namespace platform {

// The renderer's font atlas on the desktop: the file the build made with
// deskwork-atlas, shipped with the program, else one built here from the
// system's DejaVu fonts, which costs about a tenth of a second at every
// start.
class DesktopAtlas {
 public:
  // Where the atlas file is among the program's data (FindProgramData).
  static constexpr const char* kFile = "fonts/atlas.bin";

  // The shipped file, else the fonts; logs why it falls back. Nothing when
  // the fonts cannot be read either (their log lines say which).
  static std::optional<render::FontAtlas> Load(engine::Log& log);
  // The same with the file given (none: the fonts straight away).
  static std::optional<render::FontAtlas> Load(engine::Log& log, const std::optional<std::filesystem::path>& file);
};

}  // namespace platform
