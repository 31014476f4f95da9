#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/physics/ColliderTapHandler.h"
#include "engine/ui/Sprite.h"
#include "game/domain/Employee.h"
#include "game/domain/Task.h"

namespace engine {
class AnimationPlayer;
class Animator;
class ParticleEffect;
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
namespace MiniModule::EmployeeTaskManager {
class EmployeeTaskManagerController;
}
namespace MiniModule::TaskTimeCalculator {
class TaskTimeCalculatorController;
}
namespace MiniModule::MoraleTimerSectionCalculator {
class MoraleTimerSectionCalculatorController;
}
namespace EmployeeDataGiver::controller {
class EmployeeDataController;
}
class CoinEffectManager;
class EmployeeInstanceManager;
class GamePlayUIController;
class IProfileStorage;
class SoundManagerController;
class TutorialManagerController;

// One desk slot of the office: an empty desk with a hire offer, or the hired
// employee who works the task cards handed over, loses morale as time passes
// and dances after every tenth finished task. The roster binds its record and
// hands it its services through Init; the scene sets the public scene fields.
// The object carrying it also carries the BoxCollider that taps and task-card
// rays hit; its parent is the object moved from floor to floor.
class EmployeeInstance : public engine::Component, public engine::ColliderTapHandler {
 public:
  // The task-time rule the slot works its tasks by, as the roster handed it over.
  MiniModule::TaskTimeCalculator::TaskTimeCalculatorController& TaskTimeCalculator() const {
    return *_taskTimeCalculator;
  }
  // Called once by the roster at start-up, after `_employee` has been bound.
  void Init(SoundManagerController& soundManagerController, TutorialManagerController& tutorialManagerController,
            EmployeeInstanceManager& employeeInstanceManager,
            MiniModule::EmployeeTaskManager::EmployeeTaskManagerController& employeeTaskManager,
            MiniModule::TaskTimeCalculator::TaskTimeCalculatorController& taskTimeCalculator,
            IProfileStorage& profileStorage, GamePlayUIController& gamePlayUI,
            EmployeeDataGiver::controller::EmployeeDataController& employeeDataController,
            MiniModule::MoraleTimerSectionCalculator::MoraleTimerSectionCalculatorController&
                moraleTimerSectionCalculatorController);
  // Takes a task handed over by drag-and-drop, which has set `_taskStarted`.
  void StartNewTask(std::shared_ptr<Task> task);
  // Back to Motivated, with the morale clock at 0.
  void ResetMorale();
  // Seven seconds of dancing: morale restored, no taps and no task cards meanwhile.
  void Dance();
  // From Dance until its seven seconds are over.
  bool IsDancing() const { return IsInvoking("StopDance"); }

  void OnTapReleased() override;

  // What a tap on the empty desk charges; fixed at Init.
  std::int32_t HireCost() const { return _hireCost; }

  // For the presentation: the coins a payout credited, raised with its burst.
  engine::Event<std::int32_t> OnPayout;
  // For the presentation: a tap on the empty desk found too few coins, and
  // how many more the hire needs.
  engine::Event<std::int64_t> OnHireRefused;

  // Scene data: references and values set when the scene is built. Every
  // object the slot shows and hides (the character, the effects, the ring)
  // sits on a child object of its own, never on the slot's object, which has
  // to stay active for the slot's routines to run.
  engine::ui::Image* _timer = nullptr;  // task progress ring; its object shows only while a task runs
  engine::ui::Image* _morale = nullptr;
  engine::Animator* _animator = nullptr;        // the character, shown only when hired
  std::vector<engine::SceneObject*> _upgrades;  // one look per level, 0 to 8
  engine::SceneObject* _empty = nullptr;
  engine::SceneObject* _desk = nullptr;
  engine::SceneObject* _employeeInfoCanvas = nullptr;
  engine::ui::Text* _coinToHire = nullptr;
  engine::ui::Image* _coinIndicator = nullptr;
  engine::SceneObject* _emprtySlotCanvas = nullptr;
  glm::vec4 _canPayColor{1.0f};
  glm::vec4 _cantPayColor{1.0f};
  engine::ParticleEffect* _startTaskEffect = nullptr;
  CoinEffectManager* _payEffect = nullptr;
  engine::ParticleEffect* _hireEffect = nullptr;
  engine::ParticleEffect* _sleepingEffect = nullptr;
  engine::ParticleEffect* _danceEffect = nullptr;
  std::vector<glm::vec4> _taskColors;                   // by TaskColor: seven entries
  std::vector<engine::ui::Sprite> _moraleSprites;       // by morale state: six entries, Motivated to Resignation
  engine::AnimationPlayer* _moraleAnimation = nullptr;  // holds the clip "morale"
  engine::SceneObject* _groundLock = nullptr;
  std::vector<glm::vec3> _deskPositionsOnFloors;  // the parent's local position, by office floor
  engine::ui::Text* _lvlIndicator = nullptr;
  engine::ui::Text* _powerPercentage = nullptr;
  std::vector<glm::vec4> _powerColors;  // by morale state: six entries, Motivated to Resignation
  engine::SceneObject* _danceObject = nullptr;

  // Read and set by drag-and-drop: true from the hand-over until the task finishes.
  bool _taskStarted = false;
  // The slot's record: the scene's initial record, then the profile's record at this slot's index.
  std::shared_ptr<Employee> _employee;
  // The task being worked; null while idle.
  std::shared_ptr<Task> _currentTask;

 protected:
  void Update() override;

 private:
  void CheckHireEmployee();
  void HireEmployee();
  void FireEmployee();
  void UpgradeState();
  void ShowHireOffer();
  void PlaceOnFloor();
  void ShowWorkState();

  engine::Routine Work();
  void Ticked();
  void Finished();

  engine::Routine MoraleTimer();
  engine::Routine FakeMoraleTimerForTutorial();
  void MoraleStep(bool save);
  void ShowMorale(std::int32_t moraleIndex);
  void StopDance();

  MiniModule::EmployeeTaskManager::EmployeeTaskManagerController* _employeeTaskManager = nullptr;
  MiniModule::TaskTimeCalculator::TaskTimeCalculatorController* _taskTimeCalculator = nullptr;
  IProfileStorage* _profileStorage = nullptr;
  EmployeeDataGiver::controller::EmployeeDataController* _employeeDataController = nullptr;
  GamePlayUIController* _gamePlayUI = nullptr;
  EmployeeInstanceManager* _employeeInstanceManager = nullptr;
  std::int32_t _hireCost = 0;  // fixed at Init
  engine::RoutineHandle _workRoutine;
  bool _isTaskFinished = false;
  MiniModule::MoraleTimerSectionCalculator::MoraleTimerSectionCalculatorController*
      _moraleTimerSectionCalculatorController = nullptr;
  TutorialManagerController* _tutorialManagerController = nullptr;
  SoundManagerController* _soundManagerController = nullptr;
  float _timerCounter = 0.0f;           // seconds on the morale clock
  bool _enterFake = false;              // the tutorial's morale clock has begun counting
  std::int32_t counter = 0;             // first-task pay-outs of this slot in the tutorial
  std::int32_t _workFasterCounter = 0;  // task starts in the tutorial's work-faster step
  bool _floorWarned = false;            // an unknown office floor was reported once
  // What the level and work-power labels show: formatted again only when it changes.
  std::int32_t _shownLevel = -1;
  std::int32_t _shownMoraleState = -1;
};
