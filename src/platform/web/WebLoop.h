#pragma once
#include <emscripten/html5.h>

#include "engine/Application.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "platform/common/DrawCadence.h"
#include "platform/common/TimeAway.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebInput.h"
#include "render/Renderer.h"

namespace platform {

// The browser's frame loop: the browser hands out frames (requestAnimation-
// Frame); each one sizes the canvas, feeds the wheel, runs one application
// frame and draws it when it is due (DrawCadence: at most 30 times a second
// while nothing moves fast). A page that goes out of sight takes the app's quit
// path (the last moment a browser is sure to let it save) and pauses with no
// frames and no game time; when it comes back it resumes, and after a long
// absence (TimeAway) the game starts over on its save as a launch would, so
// that the time away is paid as after a reload. Each frame is
// reported to the page (Module.onFrame), which keeps the counts and times
// the page's test hooks give out.
class WebLoop {
 public:
  WebLoop(engine::Application& application, WebCanvas& canvas, render::Renderer& renderer, WebInput& input,
          const engine::LocalClock& clock, engine::Log& log);
  WebLoop(const WebLoop&) = delete;
  WebLoop& operator=(const WebLoop&) = delete;

  // Sizes the application's scene at once: make it before the application's
  // Start. Start hands the loop to the browser and returns at once.
  void Start();
  // The page is going away or out of sight (pagehide, visibilitychange).
  void Hide();
  // It is in sight again.
  void Show();

  // A stall (a debugger, a busy tab) is not replayed as one huge step.
  static constexpr float kLongestStep = 0.25f;

 private:
  static void FrameThunk(void* self);
  static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
  void Frame();
  // Tells the input and the scene the canvas's size.
  void ApplySizes();
  // True once a button the player can press is on the screen.
  bool IsInteractive() const;

  engine::Application* _application;
  WebCanvas* _canvas;
  render::Renderer* _renderer;
  WebInput* _input;
  engine::Log* _log;
  TimeAway _away;
  DrawCadence _cadence;
  double _lastMs = 0.0;
  bool _hidden = false;
  bool _interactive = false;
};

}  // namespace platform
