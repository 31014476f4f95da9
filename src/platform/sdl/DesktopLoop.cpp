#include "platform/sdl/DesktopLoop.h"

#include <algorithm>

#include <SDL.h>

#include "engine/Scene.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/QuitSignals.h"

namespace platform {
namespace {

// The counter's starting point is arbitrary, so only differences between two calls mean anything.
double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

DesktopLoop::DesktopLoop(engine::Application& application, GlWindow& window, render::Renderer& renderer,
                         engine::DeferredAudioBackend& audio, const engine::LocalClock& clock, engine::Log& log)
    : _application(&application), _window(&window), _renderer(&renderer), _audio(&audio), _log(&log), _away(clock) {
  UpdateSizes();
}

void DesktopLoop::UpdateSizes() {
  const glm::vec2 points(_window->WindowSize());
  const glm::vec2 pixels(_window->DrawableSize());
  _mouse.SetSizes(points, pixels);
  // Mouse positions come in window points but the scene works in pixels. A window 800 points wide
  // with 1600 drawable pixels gives 2; a width of zero falls back to 1 instead of dividing by it.
  _wheel.SetPixelScale(points.x > 0.0f ? pixels.x / points.x : 1.0f);
  _application->GetScene().SetScreenSize(pixels);
}

void DesktopLoop::Poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  // Checked on each poll, even when the queue was empty, since a signal need not arrive as an SDL
  // event.
  if (QuitSignals::Requested()) _quit = true;
}

void DesktopLoop::Handle(const SDL_Event& event) {
  engine::Input& input = _application->GetScene().GetInput();
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: _quit = true; break;
    case SDL_DROPFILE:
      if (_dropped && event.drop.file) _dropped(event.drop.file);
      SDL_free(event.drop.file);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (_paused) break;
      _paused = true;
      _application->Pause();
      // The system may end a background app without another word: save now,
      // with the time of leaving, as a quit does.
      _log->Info("deskwork: in the background; saving");
      _away.Left();
      _application->Quit();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (!_paused) break;
      _paused = false;
      _application->Resume();
      if (_away.CameBackAfterLongAbsence()) {
        _log->Info("deskwork: back after a time away");
        _application->StartOver();
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.windowID != _window->Id()) break;
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSizes();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _mouse.Cancel(input);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        _mouse.Pressed(input, {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        _mouse.Released(input, {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      break;
    case SDL_MOUSEMOTION:
      _mouse.Moved(input, {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      break;
    case SDL_MOUSEWHEEL: {
      // A pinch while the button drags would be a third finger: skip it.
      if (_mouse.IsDown()) break;
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      const float notches =
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
      _wheel.Wheel(_mouse.ToPixels({static_cast<float>(x), static_cast<float>(y)}), notches);
      break;
    }
    case SDL_KEYDOWN:
      if (!event.key.repeat) {
        const SDL_Keycode key = event.key.keysym.sym;
        // The game names keys as a browser does: both Enter keys are "Enter".
        const char* name = key == SDLK_RETURN || key == SDLK_KP_ENTER ? "Enter" : SDL_GetKeyName(key);
        if (name && *name) input.KeyPressed(name);
      }
      break;
    default: break;
  }
}

void DesktopLoop::Quit() {
  _log->Info("deskwork: quitting");
  _application->Quit();
}

int DesktopLoop::Run() {
  double last = Seconds();
  while (true) {
    Poll();
    if (_quit) break;
    if (_paused) {
      // Suspended by the system: no frames, no game time.
      SDL_WaitEventTimeout(nullptr, 100);
      last = Seconds();
      continue;
    }
    if (_drawn) _audio->Open();
    const double start = Seconds();
    const float step = std::min(static_cast<float>(start - last), kLongestStep);
    last = start;
    _wheel.Step(_application->GetScene().GetInput());
    _application->Frame(step);
    const bool hidden = _window->IsMinimized();
    if (!hidden && _cadence.Due(start, _application->WantsFullFrameRate())) {
      _renderer->Render(_application->GetScene());
      _window->Swap();
      // The moment a player sees the game; start-up benchmarks wait for it.
      if (!_drawn) _log->Info("deskwork: first frame drawn");
      _drawn = true;
    }
    // Vsync may have waited already; the cap holds where it does not, and
    // on the frames that are not drawn.
    const double left = (hidden ? kHiddenFrameSeconds : kFrameSeconds) - (Seconds() - start);
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
  }
  Quit();
  return 0;
}

int DesktopLoop::RunForScreenshot(const std::string& path, int frames) {
  for (int frame = 0; frame < frames && !_quit; ++frame) {
    if (frame > 0) _audio->Open();
    Poll();
    _wheel.Step(_application->GetScene().GetInput());
    _application->Frame(static_cast<float>(kFrameSeconds));
    _renderer->Render(_application->GetScene());
    if (frame + 1 < frames) _window->Swap();
  }
  // The last frame is still in the back buffer: read it before any swap.
  const bool written = !_quit && WritePng(path, _renderer->Capture(), *_log);
  Quit();
  return written ? 0 : 1;
}

}  // namespace platform
