#include "platform/sdl/SdlVideo.h"

#include <cstdlib>
#include <cstring>

#include <SDL.h>

namespace platform {

std::string SdlVideo::WhatWasTried() {
  if (const char* driver = std::getenv("SDL_VIDEODRIVER"))
    return std::string("the video driver \"") + driver + "\" (SDL_VIDEODRIVER) cannot be started";
  std::string tried;
  int displays = 0;
  for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const char* display = std::getenv(variable);
    if (!display) continue;
    tried += (displays++ == 0 ? "\"" : " and \"") + std::string(display) + "\" (" + variable + ")";
  }
  if (displays == 0) return "no display found (set DISPLAY or use --screenshot)";
  return (displays == 1 ? "the display " : "the displays ") + tried +
         " cannot be opened (is it running? or use --screenshot)";
}

SdlVideo::~SdlVideo() {
  if (_started) SDL_Quit();
}

SdlVideo::Result SdlVideo::Start(bool offscreenAllowed) {
  // The program has its own SIGINT/SIGTERM handling (QuitSignals).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Keep the desktop's compositor running while the game is open.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const bool displayNamed = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  const char* chosenDriver = std::getenv("SDL_VIDEODRIVER");
  // An X display alone is tried alone: the other window systems' probing
  // would only add their own complaints to the game's one line.
  if (!chosenDriver && std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (!displayNamed && !chosenDriver) {
    // Nothing names a display: do not probe the window systems (they print
    // their own complaints). A console display can be asked for by name
    // (SDL_VIDEODRIVER=kmsdrm).
    if (!offscreenAllowed) return Result::NoDisplay;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (!offscreenAllowed) return Result::NoDisplay;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Result::NoDisplay;
  }
  _started = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool windowless = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (!windowless) return Result::Display;
  // SDL falls back to a driver without windows by itself when it finds no
  // display; only a screenshot, or someone who asked for it by name, wants that.
  if (offscreenAllowed || chosenDriver) return Result::Offscreen;
  SDL_Quit();
  _started = false;
  return Result::NoDisplay;
}

}  // namespace platform
