#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/Application.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/PreferencesStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace scenes::sim {

// A scene that puts every engine module in reach of the simulator's script
// verbs, each logging a line a test can look for:
//   ClickButton (tap)           "button: ClickButton clicked N"; ClickLabel shows "Clicks: N"
//   Card onto DropZone (drag)   "drag: Card begin", "drag: Card end after N moves over DropZone"
//   Crate (tap, a ray cast)     "collider: Crate tapped", then its sparkles:
//                               "particles: Crate N alive", "particles: Crate finished"
//   Status (a timed routine)    "routine: tick N" every half second; Status shows "Ticks: N"
//   StopButton (tap)            "routine: stopped"
//   Ball (a rigid body)         "rigidbody: Ball reached the floor" once it falls below y = 0
//   CrateLabel (world canvas)   "billboard: CrateLabel turned to the camera", once
//   two fingers (pinch)         "pinch: xF.FF at X,Y" (input pixels) when they lift
//   keys P and Escape (key)     "key: P"
// For the failures: HiddenPanel is inactive, OffscreenBadge lies right of the
// screen, and two objects are named Twin. Start logs "store: launch N" (a
// count kept in the store), "clock: <local time>" and "random: N"; Quit logs
// "app: quit at <local time>". The save document counts clicks and launches.
class SimTestScene : public engine::Application {
 public:
  SimTestScene(engine::Log& log, engine::PreferencesStore& store, const engine::LocalClock& clock,
               engine::Random& random);

  void Start() override;
  engine::Scene& GetScene() override { return _scene; }
  void Quit() override;
  std::string SaveDocument() override;

 private:
  void BuildWorld();
  void BuildHud();
  engine::ui::Image& AddImage(const std::string& name, engine::SceneObject& parent, glm::vec2 position, glm::vec2 size);
  engine::ui::Text& AddLabel(const std::string& name, engine::SceneObject& parent, glm::vec2 position,
                             std::string text);
  void Log(const std::string& line) { _scene.GetLog().Info(line); }

  engine::Scene _scene;
  engine::PreferencesStore* _store;
  const engine::LocalClock* _clock;
  engine::Random* _random;
  int _clicks = 0;
  int _launches = 0;
};

}  // namespace scenes::sim
