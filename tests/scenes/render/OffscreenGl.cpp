#include "OffscreenGl.h"

#include <SDL.h>

namespace tests {

std::unique_ptr<OffscreenGl> OffscreenGl::Open(engine::Log& log, glm::ivec2 size, std::string& error) {
  std::unique_ptr<OffscreenGl> gl(new OffscreenGl());
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (gl->_video.Start(true) != platform::SdlVideo::Result::Offscreen) {
    error = std::string("SDL's offscreen video driver does not start: ") + SDL_GetError();
    return nullptr;
  }
  platform::GlWindowSettings settings;
  settings.size = size;
  settings.resizable = false;
  gl->_window = platform::GlWindow::Open(log, settings);
  if (!gl->_window) {
    error = "no GL context on the offscreen driver: " + std::string(SDL_GetError());
    return nullptr;
  }
  const auto fonts = platform::DesktopFonts::Load(log);
  if (!fonts) {
    error = "the DejaVu fonts are missing";
    return nullptr;
  }
  gl->_renderer = render::Renderer::Create(log, fonts->regular, fonts->bold, gl->_window->MultisampleStorage());
  if (!gl->_renderer) {
    error = "the renderer does not start (see the log)";
    return nullptr;
  }
  return gl;
}

}  // namespace tests
