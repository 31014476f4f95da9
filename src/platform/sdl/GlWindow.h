#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/Log.h"
#include "render/MultisampleStorage.h"

struct SDL_Window;

namespace render {
struct Image;
}

namespace platform {

struct GlWindowSettings {
  std::string title = "Deskwork";
  glm::ivec2 size{540, 960};  // window points: portrait by default
  bool resizable = true;
};

// A window with a current OpenGL ES 3.0 context, or a desktop GL 3.3 core
// one where ES is not offered (both take the renderer's `#version 300 es`
// shaders). SDL's video must be started.
class GlWindow {
 public:
  // Logs why and gives nothing when no window or context can be made.
  static std::unique_ptr<GlWindow> Open(engine::Log& log, const GlWindowSettings& settings);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  glm::ivec2 WindowSize() const;    // points, as mouse positions come
  glm::ivec2 DrawableSize() const;  // pixels
  bool IsMinimized() const;
  std::uint32_t Id() const;
  void Swap();
  // The picture the window system shows for the window (task bar, switcher).
  void SetIcon(const render::Image& icon);
  // "OpenGL ES 3.2 Mesa 22.3.6 on llvmpipe (LLVM 15.0.6, 256 bits)"
  const std::string& Description() const { return _description; }
  // The context's glTexStorage2DMultisample where it is OpenGL ES 3.1 or
  // later (the renderer's resolve shader is GLSL ES 3.10); null otherwise.
  render::MultisampleStorage MultisampleStorage() const { return _multisampleStorage; }

 private:
  GlWindow(SDL_Window* window, void* context);
  SDL_Window* _window;
  void* _context;
  std::string _description;
  render::MultisampleStorage _multisampleStorage = nullptr;
};

}  // namespace platform
