#pragma once
#include <cstdint>
#include <functional>
#include <memory>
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
#include "game/composition/BalanceData.h"
#include "game/domain/Employee.h"
#include "game/services/SoundManagerController.h"
#include "game/services/TutorialManagerController.h"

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

// Test helpers of the board and HUD tests, kept apart from the other test
// fakes of the same kind so that no two classes share a name.
namespace officetest {

// Every tutorial signal by name, and flags a test can set.
class RecordingTutorial : public engine::Component, public TutorialManagerController {
 public:
  void RemoveTaskTutorial() override { calls.push_back("RemoveTaskTutorial"); }
  void HireEmployee() override { calls.push_back("HireEmployee"); }
  void RemoveHireTutorial() override { calls.push_back("RemoveHireTutorial"); }
  void RemoveUpgradeTutorial() override { calls.push_back("RemoveUpgradeTutorial"); }
  void RemovePayAllTutorial() override { calls.push_back("RemovePayAllTutorial"); }
  void RemoveInfoTutorial() override { calls.push_back("RemoveInfoTutorial"); }
  void RemoveWorkFasterTutorial() override { calls.push_back("RemoveWorkFasterTutorial"); }
  bool CanOpenInfo() const override { return canOpenInfo; }
  void SetCanOpenInfo(bool value) override { canOpenInfo = value; }
  void StartUpgrade() override { calls.push_back("StartUpgrade"); }
  bool _hireIsDone() const override { return hireIsDone; }
  void Set_hireIsDone(bool value) override { hireIsDone = value; }
  bool PayAllTime() const override { return payAllTime; }
  void SetPayAllTime(bool value) override { payAllTime = value; }
  bool WorkFasterEnable() const override { return workFasterEnable; }
  void SetWorkFasterEnable(bool value) override { workFasterEnable = value; }
  void PayAll() override { calls.push_back("PayAll"); }
  void RemoveUpgradeEmployee() override { calls.push_back("RemoveUpgradeEmployee"); }
  void WorkFaster() override { calls.push_back("WorkFaster"); }
  void ShowEverything() override { calls.push_back("ShowEverything"); }

  int Count(const std::string& call) const;

  std::vector<std::string> calls;
  bool canOpenInfo = false;
  bool hireIsDone = false;
  bool payAllTime = false;
  bool workFasterEnable = false;
};

// Every sound asked for, by name.
class RecordingSound : public engine::Component, public SoundManagerController {
 public:
  void AssignTaskSound() override { calls.push_back("AssignTaskSound"); }
  void FinishTaskSound() override { calls.push_back("FinishTaskSound"); }
  void UpgradeEmployeeSound() override { calls.push_back("UpgradeEmployeeSound"); }
  void UpgradeOfficeSound() override { calls.push_back("UpgradeOfficeSound"); }
  void CoinSound() override { calls.push_back("CoinSound"); }
  void ClickSound() override { calls.push_back("ClickSound"); }
  void ErrorSound() override { calls.push_back("ErrorSound"); }
  void DanceSound() override { calls.push_back("DanceSound"); }
  void StopSFX() override { calls.push_back("StopSFX"); }

  int Count(const std::string& call) const;

  std::vector<std::string> calls;
};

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
    bool freshProfile = false;                     // nothing stored: the roster takes the scene's records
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
  RecordingTutorial* tutorial = nullptr;
  RecordingSound* sound = nullptr;
  EmployeeInstanceManager* roster = nullptr;
  TaskManagerUI* board = nullptr;
  GamePlayUI* hud = nullptr;
  EmployeeInfoUI* infoPanel = nullptr;
  HireEmployeeUI* hirePanel = nullptr;
  std::vector<EmployeeInstance*> slots;
};

}  // namespace officetest
