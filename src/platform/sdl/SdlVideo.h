#pragma once
#include <string>

namespace platform {

// SDL's video and events, started once for the program's life. A screenshot
// run may fall back to SDL's offscreen driver (EGL, no window system), so
// that pictures can be taken on a machine without a display.
class SdlVideo {
 public:
  enum class Result { Display, Offscreen, NoDisplay };

  SdlVideo() = default;
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  Result Start(bool offscreenAllowed);
  // After a start that found no display: what it tried, for the player
  // ("the display \":9\" (DISPLAY) cannot be opened").
  static std::string WhatWasTried();

 private:
  bool _started = false;
};

}  // namespace platform
