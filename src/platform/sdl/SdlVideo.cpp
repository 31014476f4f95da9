#include "platform/sdl/SdlVideo.h"

#include <cstdlib>
#include <cstring>

#include <SDL.h>

namespace platform {

SdlVideo::~SdlVideo() {
  if (_started) SDL_Quit();
}

SdlVideo::Result SdlVideo::Start(bool offscreenAllowed) {
  // The program has its own SIGINT/SIGTERM handling (QuitSignals).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Keep the desktop's compositor running while the game is open.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const bool displayNamed = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  if (offscreenAllowed && !displayNamed && !std::getenv("SDL_VIDEODRIVER"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (!offscreenAllowed) return Result::NoDisplay;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Result::NoDisplay;
  }
  _started = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "offscreen") == 0 ? Result::Offscreen : Result::Display;
}

}  // namespace platform
