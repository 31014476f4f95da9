/*
 * Builds a small world and a HUD whose objects write a log line when something happens to them, so
 * that a run can be followed from its log. Start counts the launch in the store, logs the clock
 * and a random number, and then builds the world and the HUD. After that the work is done by
 * button subscriptions, tap hooks and per-frame hooks. Their functions hold `this` and references
 * to scene objects, so this object must stay at its address and those objects must live as long as
 * the hooks can run.
 */
#include "scenes/sim/SimTestScene.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <glm/geometric.hpp>

#include "engine/animation/ParticleEffect.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "scenes/sim/DragReporter.h"
#include "scenes/sim/FrameHook.h"
#include "scenes/sim/TapHook.h"

namespace scenes::sim {

namespace {

constexpr char kLaunchesKey[] = "Launches";

// Runs until it is stopped, and waits before it counts, so tick 1 comes half a second after the
// start. The log and the label are held by reference across the waits and must outlive the
// routine.
engine::Routine TickEveryHalfSecond(engine::Log& log, engine::ui::Text& label) {
  for (int tick = 1;; ++tick) {
    co_await engine::WaitSeconds{0.5f};
    label.SetText("Ticks: " + std::to_string(tick));
    log.Info("routine: tick " + std::to_string(tick));
  }
}

// Gives 1.5 as "1.50". snprintf keeps within the buffer, so a number too long for it is cut short.
std::string Fixed2(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  return buffer;
}

}  // namespace

SimTestScene::SimTestScene(engine::Log& log, engine::PreferencesStore& store, const engine::LocalClock& clock,
                           engine::Random& random)
    : _scene(log), _store(&store), _clock(&clock), _random(&random) {}

void SimTestScene::Start() {
  // atoi gives 0 for text that is not a number, so an empty or unreadable value counts as launch
  // 1, and a stored "4" makes this launch 5.
  _launches = std::atoi(_store->GetString(kLaunchesKey).c_str()) + 1;
  _store->SetString(kLaunchesKey, std::to_string(_launches));
  Log("store: launch " + std::to_string(_launches));
  Log("clock: " + _clock->Now().ToText());
  Log("random: " + std::to_string(_random->Range(0, 1000000)));
  BuildWorld();
  BuildHud();
}

void SimTestScene::Quit() { Log("app: quit at " + _clock->Now().ToText()); }

// Both values are integers, so the JSON can be joined by hand without escaping; two clicks in the
// first launch give {"clicks":2,"launches":1}.
std::string SimTestScene::SaveDocument() {
  return "{\"clicks\":" + std::to_string(_clicks) + ",\"launches\":" + std::to_string(_launches) + "}";
}

void SimTestScene::BuildWorld() {
  engine::SceneObject& cameraObject = _scene.CreateObject("MainCamera");
  cameraObject.SetTag("MainCamera");
  cameraObject.SetPosition({0.0f, 6.0f, 12.0f});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.LookAt({0.0f, 1.0f, 0.0f});

  engine::SceneObject& crate = _scene.CreateObject("Crate");
  crate.SetPosition({0.0f, 1.0f, 0.0f});
  crate.AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(2.0f));
  auto& sparkles = crate.AddComponent<engine::ParticleEffect>(engine::ParticleSettings::Sparkle());
  crate.AddComponent<TapHook>([this, &sparkles] {
    Log("collider: Crate tapped");
    sparkles.Play();
  });
  // `reported` turns the per-frame checks into one line at the start of a burst and one at its
  // end. The start waits for the first frame that has particles, and a tap while the burst is
  // still alive adds no second pair of particle lines.
  crate.AddComponent<FrameHook>([this, &sparkles, reported = false]() mutable {
    if (!reported && sparkles.ParticleCount() > 0) {
      reported = true;
      Log("particles: Crate " + std::to_string(sparkles.ParticleCount()) + " alive");
    } else if (reported && !sparkles.IsAlive()) {
      reported = false;
      Log("particles: Crate finished");
    }
  });

  // A label above the crate that turns with the camera, as name tags do.
  engine::SceneObject& label = _scene.CreateObject("CrateLabel");
  label.SetPosition({0.0f, 2.8f, 0.0f});
  auto& labelCanvas = label.AddComponent<engine::ui::Canvas>();
  labelCanvas.SetWorldSpace({300.0f, 90.0f}, 100.0f);
  labelCanvas.SetWorldCamera([&camera](const glm::vec3& world) { return camera.WorldToScreenPoint(world); });
  label.AddComponent<engine::ui::Text>().SetText("Crate");
  // The rotation is copied before the early return, so the label follows the camera on every frame
  // while the line is logged only on the first.
  label.AddComponent<FrameHook>([this, &label, &cameraObject, reported = false]() mutable {
    label.SetRotation(cameraObject.Rotation());
    if (reported) return;
    reported = true;
    Log("billboard: CrateLabel turned to the camera");
  });

  engine::SceneObject& ball = _scene.CreateObject("Ball");
  ball.SetPosition({3.0f, 6.0f, 0.0f});
  auto& body = ball.AddComponent<engine::Rigidbody>();
  // Making the body kinematic stops the fall and also makes the first test return on later frames,
  // so the line is logged once. The ball stays where that frame found it, slightly below zero.
  ball.AddComponent<FrameHook>([this, &ball, &body] {
    if (body.IsKinematic() || ball.Position().y >= 0.0f) return;
    body.SetKinematic(true);
    body.SetVelocity(glm::vec3(0.0f));
    Log("rigidbody: Ball reached the floor");
  });
}

engine::ui::Image& SimTestScene::AddImage(const std::string& name, engine::SceneObject& parent, glm::vec2 position,
                                          glm::vec2 size) {
  auto& image = _scene.CreateObject(name, &parent).AddComponent<engine::ui::Image>();
  image.GetWidget().SetAnchoredPosition(position);
  image.GetWidget().SetSizeDelta(size);
  return image;
}

engine::ui::Text& SimTestScene::AddLabel(const std::string& name, engine::SceneObject& parent, glm::vec2 position,
                                         std::string text) {
  auto& label = _scene.CreateObject(name, &parent).AddComponent<engine::ui::Text>();
  label.GetWidget().SetAnchoredPosition(position);
  label.GetWidget().SetSizeDelta({400.0f, 120.0f});
  label.SetText(std::move(text));
  return label;
}

void SimTestScene::BuildHud() {
  _scene.CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
  engine::SceneObject& hud = _scene.CreateObject("Hud");
  hud.AddComponent<engine::ui::Canvas>();

  // Positions are reference units from the centre of the 1080 x 1920 canvas.
  engine::SceneObject& clickButton = AddImage("ClickButton", hud, {-250.0f, -600.0f}, {400.0f, 150.0f}).Object();
  engine::ui::Text& clickLabel = AddLabel("ClickLabel", clickButton, {0.0f, 0.0f}, "Clicks: 0");
  clickButton.AddComponent<engine::ui::Button>().OnClick().Subscribe([this, &clickLabel] {
    ++_clicks;
    clickLabel.SetText("Clicks: " + std::to_string(_clicks));
    Log("button: ClickButton clicked " + std::to_string(_clicks));
  });

  engine::ui::Text& status = AddLabel("Status", hud, {0.0f, 800.0f}, "Ticks: 0");
  // The routine belongs to the status label, so it has to be stopped through that label with this
  // handle, which the stop button's function copies. Further clicks on the button log the line
  // again.
  const engine::RoutineHandle ticker = status.StartRoutine(TickEveryHalfSecond(_scene.GetLog(), status));
  engine::SceneObject& stopButton = AddImage("StopButton", hud, {250.0f, -600.0f}, {400.0f, 150.0f}).Object();
  stopButton.AddComponent<engine::ui::Button>().OnClick().Subscribe([this, &status, ticker] {
    status.StopRoutine(ticker);
    Log("routine: stopped");
  });

  // The drop zone is made before the card because the card's DragReporter keeps a pointer to it.
  const engine::ui::Widget& dropZone = AddImage("DropZone", hud, {250.0f, 300.0f}, {300.0f, 300.0f}).GetWidget();
  AddImage("Card", hud, {-250.0f, 300.0f}, {200.0f, 260.0f}).Object().AddComponent<DragReporter>(dropZone);

  AddImage("HiddenPanel", hud, {0.0f, 0.0f}, {300.0f, 100.0f}).Object().SetActive(false);
  // Half the canvas is 540 units wide, so a badge 900 from the centre lies wholly past its right
  // edge.
  AddImage("OffscreenBadge", hud, {900.0f, 0.0f}, {100.0f, 100.0f});
  // Two objects share this name on purpose of the scene's layout, so the name alone does not tell
  // which is meant.
  AddImage("Twin", hud, {-250.0f, -250.0f}, {100.0f, 100.0f});
  AddImage("Twin", hud, {250.0f, -250.0f}, {100.0f, 100.0f});

  hud.AddComponent<FrameHook>([this] {
    for (const char* key : {"P", "Escape"})
      if (_scene.GetInput().GetKeyDown(key)) Log(std::string("key: ") + key);
  });
  // The first touch's phases drive the whole gesture: the starting distance is taken on the frame
  // it begins, which needs the second finger down by then, and the result is logged on the frame
  // it ends. Fingers that start 200 pixels apart and end 300 apart log "x1.50", with the midpoint
  // of their last positions. The test for a distance above zero keeps the division valid.
  hud.AddComponent<FrameHook>([this, startDistance = 0.0f]() mutable {
    const engine::Input& input = _scene.GetInput();
    if (input.TouchCount() != 2) return;
    const engine::Touch& a = input.GetTouch(0);
    const engine::Touch& b = input.GetTouch(1);
    const float distance = glm::distance(a.position, b.position);
    if (a.phase == engine::TouchPhase::Began) startDistance = distance;
    if (a.phase != engine::TouchPhase::Ended || !(startDistance > 0.0f)) return;
    const glm::vec2 middle = (a.position + b.position) * 0.5f;
    Log("pinch: x" + Fixed2(distance / startDistance) + " at " + std::to_string(std::lround(middle.x)) + "," +
        std::to_string(std::lround(middle.y)));
  });
}

}  // namespace scenes::sim
