#pragma once
#include <functional>
#include <string>

#include <SDL_events.h>

#include "engine/Application.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/audio/DeferredAudioBackend.h"
#include "platform/sdl/GlWindow.h"
#include "platform/common/DrawCadence.h"
#include "platform/common/MouseTouch.h"
#include "platform/common/TimeAway.h"
#include "platform/common/WheelPinch.h"
#include "render/Renderer.h"

namespace platform {

// The desktop frame loop: SDL events in (mouse as finger 0, wheel as pinch,
// keys, window changes, dropped files, quit), one application frame, the
// picture out when it is due (DrawCadence: the game ticks 60 times a second,
// the office is drawn 30 times while nothing moves fast). A
// phone's system that sends the app to the background stops its frames: the
// app takes its quit path as it goes, and after a long absence (TimeAway)
// the game starts over on its save as a launch would. The
// sound device opens at the start of the second frame: opening it and
// rendering the music that the first frame starts would hold up the first
// picture by a good part of its time.
class DesktopLoop {
 public:
  DesktopLoop(engine::Application& application, GlWindow& window, render::Renderer& renderer,
              engine::DeferredAudioBackend& audio, const engine::LocalClock& clock, engine::Log& log);

  // Where the path of a file dropped on the window goes (none: drops are
  // ignored); called between frames.
  void OnFileDropped(std::function<void(const std::string& path)> dropped) { _dropped = std::move(dropped); }

  // Until the window closes or a quit signal comes; then the application's
  // quit path. Returns the exit status.
  int Run();
  // Draws `frames` frames of 1/60 s, writes the last one as a PNG, takes
  // the quit path. Returns the exit status.
  int RunForScreenshot(const std::string& path, int frames);

  static constexpr double kFrameSeconds = 1.0 / 60.0;
  // While the window is minimised the game goes on, undrawn, at this pace.
  static constexpr double kHiddenFrameSeconds = 0.1;
  // A stall (a dragged window, a debugger) is not replayed as one huge step.
  static constexpr float kLongestStep = 0.25f;

 private:
  void Poll();
  void Handle(const SDL_Event& event);
  void UpdateSizes();
  void Quit();

  engine::Application* _application;
  GlWindow* _window;
  render::Renderer* _renderer;
  engine::DeferredAudioBackend* _audio;
  engine::Log* _log;
  TimeAway _away;
  MouseTouch _mouse;
  WheelPinch _wheel;
  DrawCadence _cadence;
  bool _quit = false;
  bool _paused = false;
  bool _drawn = false;  // a frame has reached the window
  std::function<void(const std::string& path)> _dropped;
};

}  // namespace platform
