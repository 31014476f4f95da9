#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/Log.h"
#include "platform/sdl/DesktopFonts.h"
#include "platform/sdl/GlWindow.h"
#include "platform/sdl/SdlVideo.h"
#include "render/Renderer.h"

namespace tests {

// A GL context on SDL's offscreen driver (EGL, no display needed) and a
// renderer on it, for the smoke tests and the benchmarks.
class OffscreenGl {
 public:
  // Gives nothing, and the reason in `error`, when no context can be made.
  static std::unique_ptr<OffscreenGl> Open(engine::Log& log, glm::ivec2 size, std::string& error);

  platform::GlWindow& Window() { return *_window; }
  render::Renderer& Renderer() { return *_renderer; }

 private:
  OffscreenGl() = default;
  platform::SdlVideo _video;
  std::unique_ptr<platform::GlWindow> _window;
  std::unique_ptr<render::Renderer> _renderer;
};

}  // namespace tests
