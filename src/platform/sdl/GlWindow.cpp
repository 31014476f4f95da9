#include "platform/sdl/GlWindow.h"

#include <SDL.h>

#include "render/GlApi.h"
#include "render/Renderer.h"

namespace platform {
namespace {

struct Attempt {
  int profile;
  int major;
  int minor;
  const char* name;
};

// Tried in this order, so the desktop profile is used only when an ES context can't be had.
constexpr Attempt kAttempts[] = {
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "OpenGL ES 3.0"},
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "OpenGL 3.3 core"},
};

// glGetString gives null on an error, and a std::string must not be built from null.
std::string GlText(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "?";
}

// An ES 3.0 request may be given a later ES context (Mesa gives 3.2).
bool IsEs31OrLater(int profile) {
  if (profile != SDL_GL_CONTEXT_PROFILE_ES) return false;
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  return major > 3 || (major == 3 && minor >= 1);
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(engine::Log& log, const GlWindowSettings& settings) {
  std::string failures;
  for (const Attempt& attempt : kAttempts) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, attempt.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, attempt.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, attempt.minor);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);  // an alpha channel can make the window see-through
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // A fresh window per attempt: some drivers fix the pixel format to the
    // first context made on a window.
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.size.x, settings.size.y, flags);
    if (!window) {
      failures += std::string(" ") + attempt.name + ": " + SDL_GetError() + ";";
      continue;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
      failures += std::string(" ") + attempt.name + ": " + SDL_GetError() + ";";
      SDL_DestroyWindow(window);
      continue;
    }
    std::unique_ptr<GlWindow> opened(new GlWindow(window, context));
    opened->_description = GlText(GL_VERSION) + " on " + GlText(GL_RENDERER);
    if (IsEs31OrLater(attempt.profile))
      opened->_multisampleStorage =
          reinterpret_cast<render::MultisampleStorage>(SDL_GL_GetProcAddress("glTexStorage2DMultisample"));
    // Vsync where the driver has it; the frame loop caps the rate anyway.
    if (SDL_GL_SetSwapInterval(1) != 0) log.Info("deskwork: no vsync; the frame cap paces the frames");
    return opened;
  }
  log.Error("deskwork: no OpenGL ES 3.0 or OpenGL 3.3 context could be made:" + failures);
  return nullptr;
}

GlWindow::GlWindow(SDL_Window* window, void* context) : _window(window), _context(context) {}

void GlWindow::SetIcon(const render::Image& icon) {
  // SDL copies the pixels: the surface only borrows them for the call.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                                            icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(_window, surface);
  SDL_FreeSurface(surface);
}

GlWindow::~GlWindow() {
  // The context goes first, while the window it was made for still exists.
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
}

glm::ivec2 GlWindow::WindowSize() const {
  glm::ivec2 size(0);
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

// This is the size in pixels, the one to use for the viewport; WindowSize matches mouse
// coordinates instead.
glm::ivec2 GlWindow::DrawableSize() const {
  glm::ivec2 size(0);
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

bool GlWindow::IsMinimized() const {
  // A hidden window counts as minimised too, so the frame loop skips drawing for both.
  return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

std::uint32_t GlWindow::Id() const { return SDL_GetWindowID(_window); }

void GlWindow::Swap() { SDL_GL_SwapWindow(_window); }

}  // namespace platform
