/*
 * Builds a small office out of scene objects, wires it through the installer and container, and
 * plays it with simulated finger input in fixed frames. Start has to run first, because the widget
 * and component pointers are null until it fills them. It creates the objects, registers the
 * services, stores the profile and only then ticks the scene once. From there the input helpers
 * turn desks and widgets into screen points, and each finger change is followed by a frame in
 * which the scene can react.
 */
#include "OfficeTestScene.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/EmployeeDataGiver/config/EmployeeDataSOHolder.h"
#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerImp.h"
#include "game/MiniModule/TaskGenerationManager/TaskGenerationManagerController.h"
#include "game/composition/MainInstaller.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/employees/EmployeeInstanceManager.h"
#include "game/presentation/CoinEffectManager.h"
#include "game/storage/IProfileStorage.h"
#include "game/tasks/DragTaskEvent.h"
#include "game/tasks/TaskDataUI.h"
#include "game/tasks/TaskManagerUI.h"
#include "game/ui/EmployeeInfoUI.h"
#include "game/ui/GamePlayUI.h"

using engine::SceneObject;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::Widget;

namespace {

// The fixed time step of each tick, which makes a run independent of the real speed of the
// machine.
constexpr float kFrame = 1.0f / 60.0f;
// Desks sit in rows of three across the upper half of the screen, three
// world units apart; the floor nearer the board is empty.
constexpr float kDeskRowZ = -5.0f;
constexpr float kDeskSpacing = 3.0f;
constexpr std::size_t kDesksPerRow = 3;

// The object is created in the parent's own scene. T has to be a component that offers
// GetWidget(), as Image and Text do here.
template <typename T>
T& AddWidget(SceneObject& parent, const std::string& name, glm::vec2 anchoredPosition, glm::vec2 size) {
  SceneObject& object = parent.GetScene().CreateObject(name, &parent);
  T& graphic = object.AddComponent<T>();
  graphic.GetWidget().SetAnchoredPosition(anchoredPosition);
  graphic.GetWidget().SetSizeDelta(size);
  return graphic;
}

// The button shares its object with a 200 by 120 image, so ScreenPointOf finds a widget rectangle
// there for Tap to aim at.
Button& AddButton(SceneObject& parent, const std::string& name, glm::vec2 anchoredPosition) {
  Image& image = AddWidget<Image>(parent, name, anchoredPosition, {200.0f, 120.0f});
  return image.Object().AddComponent<Button>();
}

SceneObject& AddChild(SceneObject& parent, const std::string& name) {
  return parent.GetScene().CreateObject(name, &parent);
}

template <typename T>
T& AddOnChild(SceneObject& parent, const std::string& name) {
  return AddChild(parent, name).AddComponent<T>();
}

// Counts exact matches of the whole name; a call that was never recorded gives 0.
int CountOf(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace

namespace officetest {

int RecordingTutorial::Count(const std::string& call) const { return CountOf(calls, call); }
int RecordingSound::Count(const std::string& call) const { return CountOf(calls, call); }

// The clock starts at tick zero in local time rather than at the machine's time. The header
// declares log before scene, so the log already exists when the scene takes it.
OfficeTestScene::OfficeTestScene() : clock(engine::DateTime(0, engine::DateTimeKind::Local)), scene(log) {}

OfficeTestScene::~OfficeTestScene() = default;

// Meant to be called once per object, since the desks are appended to slots and the services are
// registered in the one container. The first frame comes last, so the start-up steps find both the
// wiring and the stored profile in place.
void OfficeTestScene::Start(const Options& options) {
  scene.SetScreenSize({1080.0f, 1920.0f});
  scene.CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
  canvas = &scene.CreateObject("Canvas").AddComponent<engine::ui::Canvas>();

  // Looking straight down rules out world Y as the up vector, as it would be parallel to the view
  // direction; LookAt is therefore given negative Z.
  SceneObject& cameraObject = scene.CreateObject("Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.SetPosition({0.0f, 20.0f, 0.0f});
  camera = &cameraObject.AddComponent<engine::Camera>();
  // Straight down, with the far side of the office at the top of the screen.
  camera->LookAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f});

  _timer = &scene.CreateObject("WorkTimer").AddComponent<MiniModule::EmployeeTaskManager::EmployeeTaskManagerImp>();
  _holder = &scene.CreateObject("EmployeeData").AddComponent<EmployeeDataGiver::config::EmployeeDataSOHolder>();
  _holder->SetEmployeeDataSO(balance.employees);
  tutorial = &scene.CreateObject("Tutorial").AddComponent<RecordingTutorial>();
  // Set before the first frame, so that start-up steps reading _hireIsDone see the chosen value.
  tutorial->hireIsDone = options.tutorialHireDone;
  sound = &scene.CreateObject("Sound").AddComponent<RecordingSound>();

  // The HUD comes first because BuildInfoPanel stores the panel in hud; both need the canvas made
  // above.
  BuildHud();
  BuildInfoPanel();

  // The roster starts before the board, so the board sees the stored levels.
  roster = &scene.CreateObject("Roster").AddComponent<EmployeeInstanceManager>();
  for (std::size_t i = 0; i < options.slots.size(); ++i) {
    EmployeeInstance& slot = BuildSlot(i);
    // Takes only the type from the options. Hiring, level and morale go into the profile's records
    // further down, and a fresh profile never gets them.
    slot._employee = std::make_shared<Employee>(options.slots[i].type);
    slots.push_back(&slot);
  }
  roster->Employees = slots;
  hud->_employeeInstanceManager = roster;
  hud->DeveloperControls = options.developerControls;
  // Needs roster to be set already, because the board is handed that pointer.
  BuildBoard();

  _installer = &scene.CreateObject("Installer").AddComponent<MainInstaller>();
  // These members, like balance, are declared before scene and container in the header, so they
  // are destroyed after the objects that hold their addresses.
  _installer->Platform = {&log, &preferences, &clock, &random, &analytics};
  _installer->_employeeTaskManagerImp = _timer;
  _installer->_taskGenerationManagerDataSO = &balance.taskGeneration;
  _installer->_employeeTaskManagerDataSO = &balance.workTicks;
  _installer->_taskTimeCalculatorDataSO = &balance.taskTimes;
  _installer->_moraleTimerSectionCalculatorDataSO = &balance.moraleSections;
  _installer->_officeDataSO = &balance.office;
  _installer->_employeeDataSOHolder = _holder;
  _installer->_taskManagerUI = board;
  _installer->_employeeInstanceManager = roster;
  _installer->_gamePlayUI = hud;
  // The recording stand-ins take the tutorial's and the sound's places.
  _installer->Configure(container);
  container.RegisterInstance<RecordingTutorial, TutorialManagerController>(*tutorial);
  container.RegisterInstance<RecordingSound, SoundManagerController>(*sound);
  // Follows the last registration and precedes GetProfile, which resolves the profile storage from
  // the container.
  container.Build();

  if (!options.freshProfile) {
    Profile& profile = GetProfile();
    if (options.tutorialDone) profile.FinishTutorial();
    profile.AddCoin(options.coins);
    // One new record per slot, in slot order. A level is reached by repeated AddLevel calls, so
    // level 8 takes eight of them and level 0 takes none.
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

// Creates the widgets under the canvas first and hands them to the HUD component at the end. The
// tests keep the same pointers, so they tap and read the widgets that the HUD itself uses.
void OfficeTestScene::BuildHud() {
  SceneObject& root = canvas->Object();
  hud = &scene.CreateObject("Hud").AddComponent<GamePlayUI>();
  coinText = &AddWidget<Text>(root, "CoinText", {-300.0f, 880.0f}, {300.0f, 100.0f});
  engine::AnimationPlayer& coinAnimation = coinText->Object().AddComponent<engine::AnimationPlayer>();
  coinAnimation.AddClip("coin", engine::AnimationClip::Pulse());
  totalTaskText = &AddWidget<Text>(root, "TotalTaskText", {300.0f, 880.0f}, {300.0f, 100.0f});
  payAllButton = &AddButton(root, "PayAllButton", {-300.0f, -500.0f});
  // A child of the button, so the price is hidden and moved together with it.
  fullPayCoinText = &AddWidget<Text>(payAllButton->Object(), "PayAllCost", {0.0f, 0.0f}, {200.0f, 60.0f});
  tapToWorkButton = &AddButton(root, "TapToWorkButton", {300.0f, -500.0f});
  settingsButton = &AddButton(root, "SettingsButton", {400.0f, 750.0f});
  cheatButton = &AddButton(root, "CoinButton", {-400.0f, 750.0f});
  Image& panel = AddWidget<Image>(root, "SettingsPanel", {0.0f, 0.0f}, {800.0f, 600.0f});
  settingsPanel = &panel.Object();
  settingsCloseButton = &AddButton(*settingsPanel, "SettingsCloseButton", {300.0f, 200.0f});
  // The panel starts closed. Its close button is a child and stays out of reach until the panel is
  // activated.
  settingsPanel->SetActive(false);

  hud->_coinText = coinText;
  hud->_totalTaskText = totalTaskText;
  hud->_settingsPanel = settingsPanel;
  hud->_tapToWorkButton = tapToWorkButton;
  hud->_payAllButtonButton = payAllButton;
  hud->_fullPayCoinText = fullPayCoinText;
  hud->_cheatMoney = cheatButton;
  hud->_settingsButton = settingsButton;
  hud->_settingsCloseButton = settingsCloseButton;
}

// A bottom sheet over the lower half of the screen, clear of the desks.
void OfficeTestScene::BuildInfoPanel() {
  Image& sheet = AddWidget<Image>(canvas->Object(), "InfoPanel", {0.0f, -150.0f}, {1000.0f, 500.0f});
  SceneObject& panel = sheet.Object();
  infoPanel = &panel.AddComponent<EmployeeInfoUI>();
  infoCloseButton = &AddButton(panel, "InfoCloseButton", {380.0f, 160.0f});
  infoUpgradeButton = &AddButton(panel, "InfoUpgradeButton", {-250.0f, -150.0f});
  infoPayButton = &AddButton(panel, "InfoPayButton", {250.0f, -150.0f});
  toLvlText = &AddWidget<Text>(panel, "ToLvl", {-250.0f, 0.0f}, {300.0f, 60.0f});
  nextLvlCostText = &AddWidget<Text>(panel, "NextLvlCost", {-250.0f, -60.0f}, {300.0f, 60.0f});
  payCostText = &AddWidget<Text>(panel, "PayCost", {250.0f, -60.0f}, {300.0f, 60.0f});
  totalTaskDoneText = &AddWidget<Text>(panel, "TotalTaskDone", {0.0f, 160.0f}, {300.0f, 60.0f});
  slider = &AddWidget<Image>(panel, "Slider", {0.0f, 80.0f}, {600.0f, 40.0f});
  // With a horizontal fill the image works as a progress bar, drawn in part from side to side.
  slider->SetFillMethod(engine::ui::FillMethod::Horizontal);
  sliderObject = &slider->Object();
  moraleIcon = &AddWidget<Image>(panel, "Morale", {-400.0f, 160.0f}, {80.0f, 80.0f});
  // The sheet starts hidden; deactivating its object also takes its buttons and texts out of play.
  panel.SetActive(false);

  infoPanel->_closeBtn = infoCloseButton;
  infoPanel->_sliderObj = sliderObject;
  infoPanel->_slider = slider;
  infoPanel->_toLvlTxt = toLvlText;
  infoPanel->_nextLvlCost = nextLvlCostText;
  infoPanel->_payCost = payCostText;
  infoPanel->_updateButton = infoUpgradeButton;
  infoPanel->_payButton = infoPayButton;
  infoPanel->_totalTaskDoneText = totalTaskDoneText;
  // Six entries, as many as each desk gets in _moraleSprites. The last two are the same face, so
  // the sprite alone cannot tell index 4 from index 5.
  infoPanel->_moraleSprites = {engine::ui::Sprite::FaceHappy, engine::ui::Sprite::FaceSmile,
                               engine::ui::Sprite::FaceNeutral, engine::ui::Sprite::FaceTired,
                               engine::ui::Sprite::FaceAngry, engine::ui::Sprite::FaceAngry};
  infoPanel->_morale = moraleIcon;
  hud->_showEmployeeStatePanel = infoPanel;
}

void OfficeTestScene::BuildBoard() {
  // The strip along the bottom edge; its layout closes up when a card leaves.
  Image& stripImage = AddWidget<Image>(canvas->Object(), "TaskStrip", {0.0f, 0.0f}, {1080.0f, 260.0f});
  // The strip spans the full width, so its own image is kept out of pointer hits and only the
  // cards on it can be pressed.
  stripImage.SetRaycastTarget(false);
  stripImage.GetWidget().SetAnchors({0.5f, 0.0f});
  stripImage.GetWidget().SetPivot({0.5f, 0.0f});
  strip = &stripImage.Object();
  engine::ui::LayoutGroup& layout = strip->AddComponent<engine::ui::LayoutGroup>();
  // Four cards of 240 need 960, plus three gaps of 20 and 20 of padding at either end: 1060, which
  // fits the 1080 strip. In height, 220 plus twice 20 fills the 260 exactly.
  layout.SetPadding(20.0f);
  layout.SetSpacing(20.0f);

  board = &scene.CreateObject("TaskBoard").AddComponent<TaskManagerUI>();
  board->_taskCount = 4;
  // A function stands in for a prefab: the board can call it whenever it needs another card. That
  // is why BuildCard is static and takes the scene as an argument.
  board->_taskPrefab = &OfficeTestScene::BuildCard;
  board->_taskParent = strip;
  board->_employeeInstanceManager = roster;
}

// Makes a card without a parent; the board gets the strip separately as _taskParent. The card
// holds one set of visuals for each color, all inactive at first, and the view gets pointers to
// them so that it can switch on the set it needs.
SceneObject& OfficeTestScene::BuildCard(engine::Scene& scene) {
  SceneObject& card = scene.CreateObject("TaskCard");
  Image& face = card.AddComponent<Image>();
  face.GetWidget().SetSizeDelta({240.0f, 220.0f});
  TaskDataUI& view = card.AddComponent<TaskDataUI>();
  card.AddComponent<DragTaskEvent>()._taskDataUI = &view;
  for (std::size_t color = 0; color < TaskDataUI::ColorCount; ++color) {
    const std::string suffix = std::to_string(color);
    Image& background = AddWidget<Image>(card, "Background" + suffix, {0.0f, 0.0f}, {240.0f, 220.0f});
    // Leaves the face as the image that takes the press; it sits on the same object as the drag
    // component.
    background.SetRaycastTarget(false);
    Text& type = AddWidget<Text>(card, "Type" + suffix, {0.0f, 60.0f}, {200.0f, 50.0f});
    // The income hangs under the background and appears with it, while the type label hangs under
    // the card and has to be switched on separately.
    Text& income = AddWidget<Text>(background.Object(), "Income" + suffix, {0.0f, -40.0f}, {200.0f, 60.0f});
    background.Object().SetActive(false);
    type.Object().SetActive(false);
    view._taskInfo[color] = {&income, &background.Object(), &type.Object()};
  }
  return card;
}

// Builds one desk with the parts that EmployeeInstance refers to, and places it in the grid by its
// index. The position is set on the outer "Place" object, and the desk follows as its child.
EmployeeInstance& OfficeTestScene::BuildSlot(std::size_t index) {
  const std::string name = "Desk" + std::to_string(index);
  SceneObject& parent = scene.CreateObject(name + "Place");
  SceneObject& object = scene.CreateObject(name, &parent);
  object.SetTag("Employee");
  // Sides of 2 against a desk spacing of 3 leave a gap of one unit between neighbors, so a point
  // over one desk does not touch the next.
  object.AddComponent<engine::BoxCollider>(glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(2.0f, 1.0f, 2.0f));
  EmployeeInstance& slot = object.AddComponent<EmployeeInstance>();

  slot._animator = &AddOnChild<engine::Animator>(object, "Character");
  slot._desk = &AddChild(object, "DeskModel");
  slot._empty = &AddChild(object, "EmptyDesk");
  slot._employeeInfoCanvas = &AddChild(object, "Status");
  slot._timer = &AddOnChild<Image>(*slot._employeeInfoCanvas, "Ring");
  // The ring starts hidden, while the rest of the status canvas is left active.
  slot._timer->Object().SetActive(false);
  slot._morale = &AddOnChild<Image>(*slot._employeeInfoCanvas, "MoraleFace");
  slot._lvlIndicator = &AddOnChild<Text>(*slot._employeeInfoCanvas, "Level");
  slot._powerPercentage = &AddOnChild<Text>(*slot._employeeInfoCanvas, "Power");
  slot._moraleAnimation = &slot._morale->Object().AddComponent<engine::AnimationPlayer>();
  slot._moraleAnimation->AddClip("morale", engine::AnimationClip::Pulse());
  slot._emprtySlotCanvas = &AddChild(object, "HireOffer");
  slot._coinToHire = &AddOnChild<Text>(*slot._emprtySlotCanvas, "Price");
  slot._coinIndicator = &AddOnChild<Image>(*slot._emprtySlotCanvas, "Coin");
  slot._groundLock = &AddChild(object, "Lock");
  // Nine looks give one for each level from 0 to 8. They hang under the animator's object, so they
  // move with the character.
  for (int level = 0; level < 9; ++level)
    slot._upgrades.push_back(&AddChild(slot._animator->Object(), "Look" + std::to_string(level)));
  slot._startTaskEffect = &AddOnChild<engine::ParticleEffect>(object, "StartEffect");
  slot._hireEffect = &AddOnChild<engine::ParticleEffect>(object, "HireEffect");
  slot._sleepingEffect = &AddOnChild<engine::ParticleEffect>(object, "SleepEffect");
  slot._danceEffect = &AddOnChild<engine::ParticleEffect>(object, "DanceEffect");
  slot._payEffect = &AddOnChild<CoinEffectManager>(object, "PayEffect");
  slot._danceObject = &AddChild(object, "DanceProps");
  // The colors and faces are uniform fillers: the lengths keep lookups by index in range, but the
  // values cannot show which index was used.
  slot._taskColors.assign(7, glm::vec4(1.0f));
  slot._moraleSprites.assign(6, engine::ui::Sprite::FaceHappy);
  slot._powerColors.assign(6, glm::vec4(1.0f));
  // The remainder picks the column and the whole-number quotient the row, so the division has to
  // happen before the cast. Index 0 lands at x -3, z -5; index 4 is column 1 of row 1, at x 0, z
  // -8.
  const float x = (static_cast<float>(index % kDesksPerRow) - 1.0f) * kDeskSpacing;
  const float z = kDeskRowZ - static_cast<float>(index / kDesksPerRow) * kDeskSpacing;
  slot._deskPositionsOnFloors = {{x, 0.0f, z}};
  parent.SetPosition(slot._deskPositionsOnFloors[0]);
  return slot;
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

// Aims one unit above the desk's origin, level with the top of its collider. The conversion to
// vec2 drops the depth.
glm::vec2 OfficeTestScene::ScreenPointOf(const EmployeeInstance& slot) const {
  return glm::vec2(camera->WorldToScreenPoint(slot.Object().Position() + glm::vec3(0.0f, 1.0f, 0.0f)));
}

// The object must carry a Widget, since its rectangle supplies the point.
glm::vec2 OfficeTestScene::ScreenPointOf(const SceneObject& widgetObject) const {
  return widgetObject.GetComponent<Widget>()->ScreenRect().Center();
}

glm::vec2 OfficeTestScene::EmptyFloor() const {
  // Works out to z -2, one row spacing nearer the board than the first desks, whose colliders end
  // at z -4.
  return glm::vec2(camera->WorldToScreenPoint({0.0f, 0.0f, kDeskRowZ + kDeskSpacing}));
}

std::vector<TaskDataUI*> OfficeTestScene::Cards() const {
  std::vector<TaskDataUI*> cards;
  // A destroyed card can still be listed among the strip's children, so it is skipped. The result
  // is a snapshot; ask again after a card has been handed out.
  for (SceneObject* child : strip->Children())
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
