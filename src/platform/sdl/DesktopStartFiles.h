#pragma once
#include <optional>

#include "engine/Log.h"
#include "render/Renderer.h"
#include "render/RendererAssets.h"

namespace platform {

// What the desktop program reads from its data folder before its first
// frame: the window's icon and the font atlas, with the rest of what the
// renderer sends to the GPU once. Making them takes neither SDL nor GL, so
// it runs beside the making of the window.
struct DesktopStartFiles {
  std::optional<render::Image> icon;             // none without a readable file
  std::optional<render::RendererAssets> assets;  // none without the atlas file and the fonts

  static DesktopStartFiles Read(engine::Log& log);
};

}  // namespace platform
