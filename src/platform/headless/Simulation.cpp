#include "platform/headless/Simulation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/common.hpp>

#include "engine/NumberFormat.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Text.h"

namespace platform::headless {

namespace {

// Step 0 would give `from` and step `steps` gives `to`; callers count from 1, as the press already
// covers the start.
glm::vec2 Lerp(glm::vec2 from, glm::vec2 to, int step, int steps) {
  return from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
}

// A label on one line: a line break shows as \n.
std::string OneLine(const std::string& text) {
  std::string line;
  for (const char c : text) {
    if (c == '\n')
      line += "\\n";
    else if (c != '\r')
      line += c;
  }
  return line;
}

}  // namespace

Simulation::Simulation(engine::Application& app, const SimOptions& options, engine::ManualClock& clock,
                       std::ostream& out)
    : _app(&app),
      _options(&options),
      _clock(&clock),
      _out(&out),
      _start(clock.Now()),
      _frameSeconds(1.0f / static_cast<float>(options.fps)),
      _locator(app.GetScene()),
      _bounds(app.GetScene()) {}

// Rounds up to the first frame that starts at or after the time: 0.11 s at 60 fps is 6.6, hence
// frame 7.
std::int64_t Simulation::FrameAt(double seconds) const {
  // The tolerance keeps 0.1 s at 60 fps on frame 6 rather than frame 7.
  return static_cast<std::int64_t>(std::ceil(seconds * _options->fps - 1e-6));
}

void Simulation::AdvanceClockTo(std::int64_t frame) {
  // From the start each time, so that rounding never accumulates.
  const double elapsed = static_cast<double>(frame) / _options->fps;
  const auto ticks = static_cast<std::int64_t>(std::llround(elapsed * engine::DateTime::TicksPerSecond));
  _clock->Set(engine::DateTime(_start.Ticks() + ticks, engine::DateTimeKind::Local, _start.OffsetMinutes()));
}

// On a screen 1920 pixels high, script y 100 becomes input y 1820.
glm::vec2 Simulation::FromScript(glm::vec2 point) const { return {point.x, _app->GetScene().ScreenSize().y - point.y}; }

// Flipping y is its own inverse.
glm::vec2 Simulation::ToScript(glm::vec2 point) const { return FromScript(point); }

// Takes input coordinates but prints script ones, rounded to whole pixels, so that output can be
// pasted back into a script.
std::string Simulation::Pixels(glm::vec2 inputPoint) const {
  const glm::vec2 point = ToScript(inputPoint);
  return std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y));
}

int Simulation::Run(const Script& script) {
  engine::Scene& scene = _app->GetScene();
  scene.SetScreenSize(glm::vec2(_options->screenSize));
  _app->Start();
  const std::vector<ScriptLine>& lines = script.Lines();
  const std::optional<std::int64_t> lastFrame =
      _options->seconds ? std::optional(FrameAt(*_options->seconds)) : std::nullopt;
  std::size_t next = 0;
  for (std::int64_t frame = 0;; ++frame) {
    while (_steps.empty() && next < lines.size() && FrameAt(lines[next].time) <= frame) {
      switch (CarryOut(lines[next++])) {
        case Outcome::Continue: break;
        case Outcome::Quit: _app->Quit(); return 0;
        case Outcome::Failed: return 1;
      }
    }
    const bool done = lastFrame ? frame >= *lastFrame : _steps.empty() && next == lines.size();
    if (done) {
      if (next < lines.size())
        *_out << "sim: stopped after " << *_options->seconds
              << " s of game time; script lines not reached: " << lines.size() - next << '\n';
      return 0;
    }
    if (_player && _steps.empty() && frame >= _playerLooksAt &&
        !(next < lines.size() && FrameAt(lines[next].time) <= frame))
      LetThePlayerMove(frame);
    if (!_steps.empty()) {
      _steps.front()(scene.GetInput());
      _steps.pop_front();
    }
    AdvanceClockTo(frame + 1);
    _app->Frame(_frameSeconds);
    if (_watch && !_watch(static_cast<double>(frame + 1) / _options->fps)) return 0;
  }
}

Screen Simulation::Look() const { return Screen::Look(_locator, _app->GetScene().ScreenSize()); }

void Simulation::LetThePlayerMove(std::int64_t frame) {
  const Player::Decision decision = _player->Decide(Look());
  // A failed move has written its line; the player carries on.
  if (decision.move) {
    *_out << "player: " << decision.move->text << '\n';
    CarryOut(*decision.move);
  }
  const std::int64_t gesture = static_cast<std::int64_t>(_steps.size());
  _playerLooksAt = frame + gesture + std::max<std::int64_t>(1, FrameAt(decision.lookAgainSeconds));
}

Simulation::Outcome Simulation::CarryOut(const ScriptLine& line) {
  std::string error;
  const auto locate = [&](const std::string& name) {
    return error.empty() ? _locator.Locate(name, error) : std::nullopt;
  };
  const auto onScreen = [&](glm::vec2 scriptPoint) -> std::optional<glm::vec2> {
    const glm::vec2 point = FromScript(scriptPoint);
    if (error.empty() && !_locator.IsOnScreen(point))
      error = "the point " + Pixels(point) + " is off the " + std::to_string(_options->screenSize.x) + "x" +
              std::to_string(_options->screenSize.y) + " screen";
    return error.empty() ? std::optional(point) : std::nullopt;
  };
  switch (line.verb) {
    case Verb::Tap:
      if (const auto at = locate(line.words[0])) Tap(*at);
      break;
    case Verb::Drag: {
      const auto from = locate(line.words[0]);
      const auto to = locate(line.words[1]);
      if (from && to) Drag(*from, *to);
      break;
    }
    case Verb::TapAt:
      if (const auto at = onScreen({line.numbers[0], line.numbers[1]})) Tap(*at);
      break;
    case Verb::DragAt: {
      const auto from = onScreen({line.numbers[0], line.numbers[1]});
      const auto to = onScreen({line.numbers[2], line.numbers[3]});
      if (from && to) Drag(*from, *to);
      break;
    }
    case Verb::Pinch:
      if (const auto around = locate(line.words[0])) error = Pinch(*around, line.numbers[0]);
      break;
    case Verb::Key: _steps.push_back([key = line.words[0]](engine::Input& input) { input.KeyPressed(key); }); break;
    case Verb::Quit: return Outcome::Quit;
    case Verb::Dump: {
      // The document first: a profile loaded only now logs its lines before
      // the dump's own, not in the middle of it.
      const std::string document = _app->SaveDocument();
      *_out << "profile: " << document << '\n';
      break;
    }
    case Verb::DumpUi: DumpUi(); break;
    case Verb::DumpLayout: DumpLayout(); break;
    case Verb::Screenshot:
      error =
          _screenshot ? _screenshot(line.words[0]) : "screenshots need a renderer: run the script with deskwork-snap";
      break;
  }
  if (error.empty()) return Outcome::Continue;
  *_out << "sim: " << Describe(line) << ": " << error << '\n';
  return Outcome::Failed;
}

void Simulation::Tap(glm::vec2 at) {
  _steps.push_back([at](engine::Input& input) { input.FingerDown(0, at); });
  _steps.push_back([at](engine::Input& input) { input.FingerUp(0, at); });
}

// Queues 14 steps: the press, 12 moves of a twelfth of the way each, and the release at the end
// point.
void Simulation::Drag(glm::vec2 from, glm::vec2 to) {
  _steps.push_back([from](engine::Input& input) { input.FingerDown(0, from); });
  for (int step = 1; step <= kDragFrames; ++step)
    _steps.push_back([at = Lerp(from, to, step, kDragFrames)](engine::Input& input) { input.FingerMoved(0, at); });
  _steps.push_back([to](engine::Input& input) { input.FingerUp(0, to); });
}

// The fingers lie left and right of the centre. On a 1080x1920 screen they start 54 pixels away,
// and a factor of 2 moves them to 108; a factor below 1 brings them together.
std::string Simulation::Pinch(glm::vec2 around, float factor) {
  const glm::vec2 screen = _app->GetScene().ScreenSize();
  const glm::vec2 reach(kPinchReach * std::min(screen.x, screen.y), 0.0f);
  const glm::vec2 spread = reach * factor;
  // Checking the start and end positions is enough, since the moves stay between them. It happens
  // before anything is queued, so a refused pinch leaves no steps behind.
  for (const glm::vec2 finger : {around - reach, around + reach, around - spread, around + spread})
    if (!_locator.IsOnScreen(finger)) return "the fingers of this pinch would leave the screen";
  // Both fingers act within one step, so they go down in the same frame. The points are captured
  // by value because the step outlives this call.
  _steps.push_back([=](engine::Input& input) {
    input.FingerDown(0, around - reach);
    input.FingerDown(1, around + reach);
  });
  for (int step = 1; step <= kDragFrames; ++step) {
    const glm::vec2 offset = Lerp(reach, spread, step, kDragFrames);
    _steps.push_back([=](engine::Input& input) {
      input.FingerMoved(0, around - offset);
      input.FingerMoved(1, around + offset);
    });
  }
  _steps.push_back([=](engine::Input& input) {
    input.FingerUp(0, around - spread);
    input.FingerUp(1, around + spread);
  });
  return {};
}

void Simulation::DumpUi() {
  for (const auto& [object, point] : _locator.ShownObjects()) {
    *_out << "ui: " << object->Name() << ' ' << Pixels(point);
    const auto* text = object->GetComponent<engine::ui::Text>();
    if (text && !text->GetText().empty()) *_out << ' ' << OneLine(text->GetText());
    *_out << '\n';
  }
  // Neither the view nor the sound shows up among the objects on screen.
  if (const engine::Camera* camera = engine::Camera::Main(_app->GetScene())) {
    const glm::vec3 at = camera->Object().Position();
    *_out << "camera: " << engine::FormatFloat(at.x) << ' ' << engine::FormatFloat(at.y) << ' '
          << engine::FormatFloat(at.z) << '\n';
  }
  for (const engine::SceneObject* object : _app->GetScene().Objects()) {
    // Nameless sources are left out along with inactive ones.
    if (object->Name().empty() || !object->ActiveInHierarchy()) continue;
    const auto* source = object->GetComponent<engine::AudioSource>();
    if (!source) continue;
    *_out << "audio: " << object->Name() << ' ' << engine::FormatFloat(source->Volume())
          << (source->Mute() ? " muted" : "") << '\n';
  }
}

void Simulation::DumpLayout() {
  const float height = _app->GetScene().ScreenSize().y;
  for (const auto& shown : _locator.ShownObjects()) {
    const std::optional<platform::ScreenBounds::Box> box = _bounds.Of(*shown.object);
    if (!box) continue;
    const glm::vec2 size = box->rect.Size();
    *_out << "layout: " << shown.object->Name() << ' ' << std::lround(box->rect.min.x) << ' '
          << std::lround(height - box->rect.max.y) << ' ' << std::lround(size.x) << ' ' << std::lround(size.y);
    // A tenth of a pixel tells a 12 px label from an 11.96 px one.
    if (box->fontPixels) *_out << ' ' << engine::FormatFloat(std::round(*box->fontPixels * 10.0f) / 10.0f);
    *_out << '\n';
  }
}

int RunSimulation(engine::Application& app, const SimOptions& options, std::istream& script, engine::ManualClock& clock,
                  std::ostream& out, Simulation::ScreenshotTaker screenshot) {
  std::string error;
  const std::optional<Script> parsed = Script::Parse(script, error);
  // Nothing of the application has been started yet when a malformed script ends the run.
  if (!parsed) {
    out << "sim: " << error << '\n';
    return 1;
  }
  Simulation simulation(app, options, clock, out);
  simulation.SetScreenshotTaker(std::move(screenshot));
  return simulation.Run(*parsed);
}

}  // namespace platform::headless
