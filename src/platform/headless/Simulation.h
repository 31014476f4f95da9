#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include <glm/vec2.hpp>

#include "engine/Application.h"
#include "engine/LocalClock.h"
#include "platform/common/ObjectLocator.h"
#include "platform/common/ScreenBounds.h"
#include "platform/headless/Player.h"
#include "platform/headless/Screen.h"
#include "platform/headless/Script.h"
#include "platform/headless/SimOptions.h"

namespace engine {
class Input;
}  // namespace engine

namespace platform::headless {

// Runs an application on a virtual clock at a fixed frame rate and carries
// out a script through the same input path a finger takes.
//
// Frame k starts at game time k / fps. A script line is carried out before
// the first frame that starts at or after its time, and only once the
// previous line's gesture is over: a tap takes two frames (press, release),
// a drag or a pinch kDragFrames frames of movement between its press and
// its release, a key one frame. The local clock reads the start time plus
// the game time at the end of the frame being run. Script positions are
// screenshot pixels: origin at the top left, y down.
class Simulation {
 public:
  static constexpr int kDragFrames = 12;
  // Each finger of a pinch starts this fraction of the screen's shorter
  // side away from the object.
  static constexpr float kPinchReach = 0.05f;

  Simulation(engine::Application& app, const SimOptions& options, engine::ManualClock& clock, std::ostream& out);

  // Draws the scene as it stands and writes it to a PNG file; gives an
  // empty string, or why it could not. Without one, `screenshot` lines fail.
  using ScreenshotTaker = std::function<std::string(const std::string& path)>;
  void SetScreenshotTaker(ScreenshotTaker take) { _screenshot = std::move(take); }

  // A player that plays alongside the script: it looks at the screen when
  // its time has come and no script line or gesture is due, and its moves
  // are carried out as script lines are. A move that cannot be carried out
  // is reported and passed over; the player sees how things stand at its
  // next look.
  void SetPlayer(Player* player) { _player = player; }
  // Called after every frame with the game time at the frame's end; giving
  // false ends the run there.
  using FrameWatch = std::function<bool(double seconds)>;
  void SetFrameWatch(FrameWatch watch) { _watch = std::move(watch); }
  // The screen as a player sees it now.
  Screen Look() const;

  // Starts the application and runs it: exit status 0 after quit or at the
  // end of --seconds (without --seconds, when the script is done), 1 when a
  // line cannot be carried out.
  int Run(const Script& script);

 private:
  enum class Outcome { Continue, Quit, Failed };
  using Step = std::function<void(engine::Input&)>;

  Outcome CarryOut(const ScriptLine& line);
  void LetThePlayerMove(std::int64_t frame);
  // Queue the frames of a gesture.
  void Tap(glm::vec2 at);
  void Drag(glm::vec2 from, glm::vec2 to);
  // An empty string, or why the pinch cannot be done.
  std::string Pinch(glm::vec2 around, float factor);
  void DumpUi();
  void DumpLayout();
  void AdvanceClockTo(std::int64_t frame);
  std::int64_t FrameAt(double seconds) const;

  // Script pixels (top left, y down) and input pixels (bottom left, y up).
  glm::vec2 FromScript(glm::vec2 point) const;
  glm::vec2 ToScript(glm::vec2 point) const;
  std::string Pixels(glm::vec2 inputPoint) const;

  engine::Application* _app;
  const SimOptions* _options;
  engine::ManualClock* _clock;
  std::ostream* _out;
  engine::DateTime _start;
  float _frameSeconds;
  platform::ObjectLocator _locator;
  platform::ScreenBounds _bounds;
  std::deque<Step> _steps;  // the input of the coming frames, one step each
  ScreenshotTaker _screenshot;
  Player* _player = nullptr;
  std::int64_t _playerLooksAt = 0;  // the frame of the player's next look
  FrameWatch _watch;
};

// Reads the script and runs the application with it: status 1 without a
// frame when the script is not well formed, otherwise as Simulation::Run.
// Everything the run reports (the driver's lines, "profile: " and "ui: "
// lines) goes to `out`.
int RunSimulation(engine::Application& app, const SimOptions& options, std::istream& script, engine::ManualClock& clock,
                  std::ostream& out, Simulation::ScreenshotTaker screenshot = {});

}  // namespace platform::headless
