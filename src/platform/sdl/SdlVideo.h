#pragma once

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

 private:
  bool _started = false;
};

}  // namespace platform
