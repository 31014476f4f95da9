#pragma once
#include <optional>

#include "engine/Log.h"
#include "render/FontAtlas.h"

namespace platform {

// The renderer's font atlas, as the page fetched it before the program
// started (Module.atlas, the ArrayBuffer of fonts/atlas.bin that the build
// made with deskwork-atlas).
class WebAtlas {
 public:
  // Logs why and gives nothing when the page has none or it cannot be used.
  static std::optional<render::FontAtlas> Take(engine::Log& log);
};

}  // namespace platform
