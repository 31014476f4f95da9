#include "OfficeTestScene.h"

#include <cmath>
#include <memory>

#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widget.h"
#include "game/MiniModule/TaskGenerationManager/TaskGenerationManagerController.h"
#include "game/composition/MainInstaller.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/scene/DeskSlotBuilder.h"
#include "game/scene/HirePanelBuilder.h"
#include "game/scene/HudBuilder.h"
#include "game/scene/InfoPanelBuilder.h"
#include "game/scene/OfficeLayout.h"
#include "game/scene/OfficeScene.h"
#include "game/scene/TaskBoardBuilder.h"
#include "game/storage/IProfileStorage.h"
#include "game/tasks/TaskDataUI.h"
#include "game/tasks/TaskManagerUI.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

namespace officetest {

// The clock starts at tick zero in local time rather than at the machine's time. The header
// declares log before scene, so the log already exists when the scene takes it.
OfficeTestScene::OfficeTestScene() : clock(engine::DateTime(0, engine::DateTimeKind::Local)), scene(log) {}

OfficeTestScene::~OfficeTestScene() = default;

// In the order of the game's own build, so that the start-up steps run in
// the same order: the roster before the board, which then sees the stored
// levels. The panels come after the board, which they cover.
void OfficeTestScene::Start(const Options& options) {
  using officescene::OfficeScene;
  scene.SetScreenSize({1080.0f, 1920.0f});
  OfficeScene office;
  office.installer = &OfficeScene::BuildInstaller(scene, {&log, &preferences, &clock, &random, &analytics});
  camera = &OfficeScene::BuildCamera(scene);
  scene.CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
  OfficeScene::WireRules(*office.installer, balance, scene);
  tutorial.hireIsDone = options.tutorialHireDone;

  engine::SceneObject& room = scene.CreateObject("Office");
  for (std::size_t desk = 0; desk < options.slots.size(); ++desk)
    slots.push_back(&officescene::DeskSlotBuilder::Build(room, desk, *camera, effectsRandom, false));
  roster = office.roster = &OfficeScene::BuildRoster(scene, slots);

  engine::SceneObject& canvasObject = scene.CreateObject("HudCanvas");
  canvas = &canvasObject.AddComponent<engine::ui::Canvas>();
  hud = office.hud = &officescene::HudBuilder::Build(canvasObject, *roster, options.developerControls, false);
  board = office.board = &officescene::TaskBoardBuilder::Build(canvasObject, *roster, false);
  infoPanel = &officescene::InfoPanelBuilder::Build(canvasObject, false);
  officescene::HudBuilder::AttachPanels(*hud, *infoPanel, officescene::SettingsPanelBuilder::Build(canvasObject));
  hirePanel = &officescene::HirePanelBuilder::Build(canvasObject);
  office.HandOver();

  // The recording stand-ins take the tutorial's and the sound's places.
  office.installer->Configure(container);
  container.RegisterInstance<RecordingTutorial, TutorialManagerController>(tutorial);
  container.RegisterInstance<RecordingSound, SoundManagerController>(sound);
  container.Build();

  if (!options.freshProfile) {
    Profile& profile = GetProfile();
    if (options.tutorialDone) profile.FinishTutorial();
    profile.AddCoin(options.coins);
    std::vector<std::shared_ptr<Employee>> records;
    for (const SlotRecord& slot : options.slots) {
      auto record = std::make_shared<Employee>(slot.type);
      if (slot.hired) record->Hire();
      for (std::int32_t level = 0; level < slot.level; ++level) record->AddLevel();
      record->SetMoraleState(static_cast<std::int32_t>(slot.morale));
      records.push_back(record);
    }
    profile.SetEmployees(records);
  }
  Frame();
}

void OfficeTestScene::Frame() { scene.Tick(kFrame); }

// Rounds to the nearest whole frame, so a quotient slightly under a whole number in float
// arithmetic does not lose a frame: 0.6 seconds give 36 frames. Less than half a frame runs
// nothing.
void OfficeTestScene::Run(float seconds) {
  const int frames = static_cast<int>(std::lround(seconds / kFrame));
  for (int i = 0; i < frames; ++i) Frame();
}

// Press and release each get a frame of their own, so the scene sees the finger down before it
// sees it lifted.
void OfficeTestScene::Tap(glm::vec2 screen) {
  scene.GetInput().FingerDown(0, screen);
  Frame();
  scene.GetInput().FingerUp(0, screen);
  Frame();
}

void OfficeTestScene::Tap(const engine::ui::Button& button) { Tap(ScreenPointOf(button.Object())); }

// Leaves the finger down at the target, so a test can look at the state in mid-drag; Release has
// to follow before the next gesture.
void OfficeTestScene::HoldAndMove(glm::vec2 from, glm::vec2 to) {
  scene.GetInput().FingerDown(0, from);
  Frame();
  constexpr int kSteps = 6;
  for (int step = 1; step <= kSteps; ++step) {
    // The cast prevents integer division, which would give 0 until the last step. Moving from x 0
    // to x 600 visits 100, 200 and so on, and the sixth step ends on the target.
    scene.GetInput().FingerMoved(0, from + (to - from) * (static_cast<float>(step) / kSteps));
    Frame();
  }
}

void OfficeTestScene::Release(glm::vec2 at) {
  scene.GetInput().FingerUp(0, at);
  Frame();
}

void OfficeTestScene::Drag(glm::vec2 from, glm::vec2 to) {
  HoldAndMove(from, to);
  Release(to);
}

glm::vec2 OfficeTestScene::ScreenPointOf(const EmployeeInstance& slot) const {
  return glm::vec2(camera->WorldToScreenPoint(slot.Object().Position() + officescene::DeskSlotBuilder::TapCentre));
}

glm::vec2 OfficeTestScene::ScreenPointOf(const engine::SceneObject& widgetObject) const {
  return widgetObject.GetComponent<engine::ui::Widget>()->ScreenRect().Center();
}

// Between the front row's middle desk and the middle row's right one.
glm::vec2 OfficeTestScene::EmptyFloor() const {
  using officescene::OfficeLayout;
  const glm::vec3 between =
      (OfficeLayout::DeskPositionsOnFloors(0).front() + OfficeLayout::DeskPositionsOnFloors(5).front()) * 0.5f;
  return glm::vec2(camera->WorldToScreenPoint(between));
}

bool OfficeTestScene::Covered(glm::vec2 screen) const {
  return !scene.Find("EventSystem")->GetComponent<engine::ui::EventSystem>()->RaycastAll(screen).empty();
}

std::vector<TaskDataUI*> OfficeTestScene::Cards() const {
  std::vector<TaskDataUI*> cards;
  for (engine::SceneObject* child : board->_taskParent->Children())
    if (!child->IsDestroyed()) cards.push_back(child->GetComponent<TaskDataUI>());
  return cards;
}

void OfficeTestScene::DragCardTo(const TaskDataUI& card, const EmployeeInstance& slot) {
  // Both points are worked out before the finger goes down, so the drag keeps its course even if
  // the layout shifts meanwhile.
  Drag(ScreenPointOf(card.Object()), ScreenPointOf(slot));
}

// Resolved through the container, so it works only once Start has built it.
Profile& OfficeTestScene::GetProfile() { return container.Resolve<IProfileStorage>().GetProfile(); }

MiniModule::TaskGenerationManager::TaskGenerationManagerController& OfficeTestScene::Generation() {
  return container.Resolve<MiniModule::TaskGenerationManager::TaskGenerationManagerController>();
}

}  // namespace officetest
