#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Container.h"
#include "engine/GameAnalyticsClient.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/SceneServiceFakes.h"
#include "game/composition/BalanceData.h"
#include "game/domain/Employee.h"

namespace engine {
class Camera;
namespace ui {
class Button;
class Canvas;
}  // namespace ui
}  // namespace engine
namespace MiniModule::TaskGenerationManager {
class TaskGenerationManagerController;
}
class EmployeeInfoUI;
class EmployeeInstance;
class EmployeeInstanceManager;
class GamePlayUI;
class HireEmployeeUI;
class Profile;
class TaskDataUI;
class TaskManagerUI;

// The office of the board, HUD and panel tests.
namespace officetest {

// Keeps the progression events; the resource events are counted only.
class ProgressionAnalytics : public engine::GameAnalyticsClient {
 public:
  void Initialize() override {}
  void NewProgressionEvent(engine::ProgressionStatus status, const std::string& progression01) override {
    progressions.push_back({status, progression01});
  }
  void NewResourceEvent(engine::ResourceFlowType, const std::string&, float, const std::string&,
                        const std::string&) override {
    ++resourceEvents;
  }

  std::vector<std::pair<engine::ProgressionStatus, std::string>> progressions;
  int resourceEvents = 0;
};

// What a desk slot's stored record holds at the start of a test.
struct SlotRecord {
  EmployeeType type = EmployeeType::D1;
  bool hired = true;
  std::int32_t level = 0;
  EmployeeMoraleState morale = EmployeeMoraleState::Motivated;
};

// A small office built by the game's own builders: the camera, the desk
// slots of `Options::slots` in the office's places, the roster, the HUD, the
// task board, the employee, settings and hire panels on the screen canvas, and the
// real rule services over the built-in balance (wired by the composition
// root), with recording stand-ins for the tutorial and the sound. Acts
// through the input.
class OfficeTestScene {
 public:
  struct Options {
    bool tutorialDone = true;
    std::int32_t coins = 0;
    std::vector<SlotRecord> slots{SlotRecord{}};  // a stored profile's records; ignored when fresh
    bool freshProfile = false;                    // nothing stored: the roster takes the scene's records
    bool developerControls = false;
    bool tutorialHireDone = false;  // the tutorial's _hireIsDone at start-up
  };

  OfficeTestScene();
  ~OfficeTestScene();

  // Builds the scene and the container, sets the profile up as `options`
  // says and runs the first frame (every start-up step).
  void Start(const Options& options);

  void Frame();
  // Whole frames at 60 per second.
  void Run(float seconds);

  // Input, one frame per step.
  void Tap(glm::vec2 screen);
  void Tap(const engine::ui::Button& button);
  // Press, move in a few steps, release.
  void Drag(glm::vec2 from, glm::vec2 to);
  // Press and move, without releasing.
  void HoldAndMove(glm::vec2 from, glm::vec2 to);
  void Release(glm::vec2 at);

  // Where a tap on the desk and its employee lands.
  glm::vec2 ScreenPointOf(const EmployeeInstance& slot) const;
  glm::vec2 ScreenPointOf(const engine::SceneObject& widgetObject) const;
  // A point of the office floor where no collider lies.
  glm::vec2 EmptyFloor() const;
  // Whether a widget takes a press at the point before the office could.
  bool Covered(glm::vec2 screen) const;

  // The cards on the board, in board order.
  std::vector<TaskDataUI*> Cards() const;
  // Hands the card to the slot by dragging it there.
  void DragCardTo(const TaskDataUI& card, const EmployeeInstance& slot);

  Profile& GetProfile();
  EmployeeInstance& Slot(std::size_t index) const { return *slots.at(index); }
  MiniModule::TaskGenerationManager::TaskGenerationManagerController& Generation();

  engine::CapturedLog log;
  CallList tutorialCalls;
  CallList soundCalls;
  RecordingTutorial tutorial{tutorialCalls};
  RecordingSound sound{soundCalls};
  engine::MemoryPreferencesStore preferences;
  engine::ManualClock clock;
  engine::Random random{7};
  engine::Random effectsRandom{11};
  ProgressionAnalytics analytics;
  BalanceData balance;
  engine::Scene scene;
  engine::Container container;

  engine::ui::Canvas* canvas = nullptr;
  engine::Camera* camera = nullptr;
  EmployeeInstanceManager* roster = nullptr;
  TaskManagerUI* board = nullptr;
  GamePlayUI* hud = nullptr;
  EmployeeInfoUI* infoPanel = nullptr;
  HireEmployeeUI* hirePanel = nullptr;
  std::vector<EmployeeInstance*> slots;
};

}  // namespace officetest
