#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Container.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SilentGameAnalyticsClient.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/EmployeeDataGiver/config/EmployeeDataSOHolder.h"
#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerImp.h"
#include "game/MiniModule/StaffManager/StaffListController.h"
#include "game/composition/BalanceData.h"
#include "game/composition/MainInstaller.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/employees/EmployeeInstanceManager.h"
#include "game/presentation/CoinEffectManager.h"
#include "game/presentation/CoinMoveToUI.h"
#include "game/storage/IProfileStorage.h"
#include "game/employees/SceneServiceFakes.h"

// The desk slots of the test office.
inline constexpr int kDeskCount = 9;

// One stored employee record of a save document.
struct StoredEmployee {
  // Tests fill these by position, so {5, 0, true} is level 5, morale 0 and hired. Changing the
  // order would silently change the stored records; a field left out keeps its default.
  std::int32_t level = 0;
  std::int32_t morale = 0;
  bool hired = false;
  std::int32_t taskDoneForDance = 0;
};

// The defaults describe a player who has finished the tutorial but has no employee records. For a
// fresh profile, with the tutorial running, a test stores nothing at all.
struct StoredProfile {
  std::vector<StoredEmployee> employees;
  std::int32_t coin = 0;
  bool tutorialDone = true;
  std::int32_t officeLevel = 0;
  std::int32_t officeFloor = 0;
  bool isScrolling = false;
  bool isMovingTask = false;

  // Writes the JSON by hand. The values are just numbers and booleans, so nothing needs escaping,
  // but the key names have to match those the profile is read with.
  std::string Document() const {
    std::string records;
    for (const StoredEmployee& e : employees) {
      // The separator goes in front of every record except the first, so no comma trails and an
      // empty list gives "[]".
      if (!records.empty()) records += ",";
      // The record's total of finished tasks is always stored as 0; the other figures come from
      // the test.
      records += "{\"_level\":" + std::to_string(e.level) + ",\"_moralLevel\":" + std::to_string(e.morale) +
                 ",\"_taskDoneForDance\":" + std::to_string(e.taskDoneForDance) +
                 ",\"_totalTaskDone\":0,\"_isHired\":" + (e.hired ? "true" : "false") + "}";
    }
    auto flag = [](bool value) { return value ? std::string("true") : std::string("false"); };
    return "{\"_coin\":" + std::to_string(coin) + ",\"_officeLevel\":" + std::to_string(officeLevel) +
           ",\"_officeFloor\":" + std::to_string(officeFloor) + ",\"_isTutorialDone\":" + flag(tutorialDone) +
           ",\"_employees\":[" + records + "],\"IsScrolling\":" + flag(isScrolling) +
           ",\"IsMovingTask\":" + flag(isMovingTask) + "}";
  }
};

// A profile after the tutorial whose first desk alone is hired, with
// `coin` coins; the other desks' records are blank.
inline StoredProfile OnlyFirstHired(std::int32_t coin = 0) {
  StoredProfile stored;
  stored.coin = coin;
  // Creates the nine blank records first, since the next line indexes into them.
  stored.employees.assign(kDeskCount, StoredEmployee{});
  stored.employees[0].hired = true;
  return stored;
}

// A small office: nine desk slots with every part a slot drives, the real
// rule services and profile storage through the composition root, and
// recording stand-ins for the HUD, the tutorial and the sound. The slots'
// grades run D1 to S in slot order. Time is virtual: StartGame runs the
// start-up frame at time 0, and every later frame lasts kFrame seconds.
class OfficeFixture : public ::testing::Test {
 protected:
  // The lengths the tests rely on are whole multiples of this: 4 frames make a work tick of 0.2 s
  // and 20 make a second.
  static constexpr float kFrame = 0.05f;
  static constexpr int kSlots = kDeskCount;

  // Builds the desks here and not in StartGame, so that a test can note the scene's own records
  // before the start-up replaces them.
  OfficeFixture() {
    // These are addresses of members, so the installer uses the same log, store and clock that the
    // tests read and set.
    installer.Platform = {&log, &preferences, &clock, &random, &analytics};
    installer._employeeTaskManagerImp = &timer;
    installer.UseBalance(balance, holder);

    engine::SceneObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.SetTag("MainCamera");
    // The position is set before LookAt, as the direction depends on it. The camera aims at the
    // middle of the three-by-three desk grid.
    cameraObject.SetPosition({0.0f, 14.0f, 10.0f});
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->LookAt({0.0f, 0.0f, 0.0f});

    for (int i = 0; i < kSlots; ++i) slots.push_back(&BuildSlot(i));
    // Gives the roster the desks in the order of `slots`, so record i of a profile belongs to
    // slots[i].
    roster.Employees = slots;
  }

  // Has to be called before StartGame, which reads the profile; a second call replaces the first
  // document.
  void StoreProfile(const StoredProfile& stored) { preferences.SetString("Profile", stored.Document()); }

  // Composition, injection and the start-up frame.
  void StartGame() {
    installer.Configure(container);
    container.RegisterInstance<RecordingHud, GamePlayUIController>(hud);
    container.RegisterInstance<RecordingTutorial, TutorialManagerController>(tutorial);
    container.RegisterInstance<RecordingSound, SoundManagerController>(sound);
    container.RegisterInstance<EmployeeInstanceManager>(roster);
    container.Build();
    // Runs the start-up with no time passing, so every later delay counts from 0.
    scene.Tick(0.0f);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Tick(kFrame);
  }
  // Whole frames covering `seconds`.
  void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
  // Press on the slot's desk and release a frame later, through the real input path.
  void Tap(const EmployeeInstance& slot) {
    // Projects the desk's position to the screen and drops the depth, so a tap depends on the
    // camera and on the desk's collider.
    const glm::vec2 point(camera->WorldToScreenPoint(slot.Object().Position()));
    scene.GetInput().FingerDown(0, point);
    // Press and release fall in separate frames, so one tap moves time on by 0.1 s. Tests that
    // measure time have to count it.
    scene.Tick(kFrame);
    scene.GetInput().FingerUp(0, point);
    scene.Tick(kFrame);
  }

  // Looks the storage up on each call, so it works only once StartGame has built the container.
  Profile& GetProfile() { return container.Resolve<IProfileStorage>().GetProfile(); }
  MiniModule::StaffManager::StaffListController& StaffList() {
    return container.Resolve<MiniModule::StaffManager::StaffListController>();
  }
  // Calls recorded since the last Take, emptying the list.
  CallList Take() {
    CallList taken;
    taken.swap(calls);
    return taken;
  }
  // Leaves the list as it is, unlike Take, and compares the whole text, so an argument has to be
  // included, as in "SetWorkFasterEnable true".
  bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
  bool Logged(const std::string& line) const {
    // One local list supplies both ends of the search and the end it is compared with; iterators
    // from separate lists could not be compared.
    const auto texts = log.Texts();
    return std::find(texts.begin(), texts.end(), line) != texts.end();
  }
  // A task of the given level and colour whose income is fixed at `income`.
  static std::shared_ptr<Task> MakeTask(float income, std::int32_t level = 0, TaskColor color = TaskColor::Green) {
    // The same income is passed twice and then set once more, so the payout is known whatever the
    // constructor makes of the pair.
    auto task = std::make_shared<Task>(level, 10.0f, color, income, income);
    task->Income = income;
    return task;
  }
  // As drag-and-drop hands a task over.
  void Give(EmployeeInstance& slot, std::shared_ptr<Task> task) {
    // Marks the slot as started before the call, so the tests enter StartNewTask in the state that
    // a drop leaves behind.
    slot._taskStarted = true;
    slot.StartNewTask(std::move(task));
  }

  static bool Shown(const engine::SceneObject* object) { return object->ActiveSelf(); }
  // Requires all five parts to agree. EmptyFace asks for the exact opposite, so a slot that has
  // switched only in part matches neither.
  static bool HiredFace(const EmployeeInstance& slot) {
    return Shown(&slot._animator->Object()) && Shown(slot._desk) && Shown(slot._employeeInfoCanvas) &&
           !Shown(slot._empty) && !Shown(slot._emprtySlotCanvas);
  }
  static bool EmptyFace(const EmployeeInstance& slot) {
    return !Shown(&slot._animator->Object()) && !Shown(slot._desk) && !Shown(slot._employeeInfoCanvas) &&
           Shown(slot._empty) && Shown(slot._emprtySlotCanvas);
  }
  static engine::BoxCollider& Collider(const EmployeeInstance& slot) {
    // BuildSlot gives each desk a box collider, so the pointer can be dereferenced without a
    // check.
    return *slot.Object().GetComponent<engine::BoxCollider>();
  }

  // Colours and sprites that tell the table entries apart.
  static glm::vec4 TaskColour(int color) { return {0.1f * static_cast<float>(color), 0.5f, 0.5f, 1.0f}; }
  // Varies the green channel where TaskColour varies the red one, so an entry of one table is not
  // easily taken for one of the other.
  static glm::vec4 PowerColour(int morale) { return {0.5f, 0.1f * static_cast<float>(morale), 0.5f, 1.0f}; }
  // Three desks to a row, 3 units apart and centred on the origin, with each floor 40 units
  // further along negative z. Slot 5 has column 2 and row 1, so it stands at x 3, z 0 on floor 0
  // and at z -40 on floor 1.
  static glm::vec3 FloorPosition(int slot, int floor) {
    return {static_cast<float>(slot % 3) * 3.0f - 3.0f, 0.0f,
            static_cast<float>(slot / 3) * 3.0f - 3.0f - 40.0f * static_cast<float>(floor)};
  }
  static constexpr glm::vec4 kCanPay{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr glm::vec4 kCantPay{1.0f, 0.0f, 0.0f, 1.0f};

  // The order of the members matters. They are built from top to bottom and destroyed in reverse,
  // so the container and the scene go before the log, the store and the clock that the scene's
  // objects point to.
  engine::CapturedLog log;
  engine::MemoryPreferencesStore preferences;
  engine::ManualClock clock{engine::DateTime()};
  // A fixed seed makes each run draw the same numbers.
  engine::Random random{7};
  engine::SilentGameAnalyticsClient analytics;
  engine::Scene scene{log};
  BalanceData balance;
  CallList calls;
  RecordingHud hud{calls};
  RecordingTutorial tutorial{calls};
  RecordingSound sound{calls};
  engine::Container container;
  engine::Camera* camera = nullptr;
  // This and the references below are bound to components of objects created in `scene`, so they
  // must stay declared after it. The scene owns the components.
  MiniModule::EmployeeTaskManager::EmployeeTaskManagerImp& timer =
      scene.CreateObject("WorkTimer").AddComponent<MiniModule::EmployeeTaskManager::EmployeeTaskManagerImp>();
  EmployeeDataGiver::config::EmployeeDataSOHolder& holder =
      scene.CreateObject("EmployeeData").AddComponent<EmployeeDataGiver::config::EmployeeDataSOHolder>();
  MainInstaller& installer = scene.CreateObject("Installer").AddComponent<MainInstaller>();
  EmployeeInstanceManager& roster = scene.CreateObject("Roster").AddComponent<EmployeeInstanceManager>();
  std::vector<EmployeeInstance*> slots;

 private:
  engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
    return scene.CreateObject(name, &parent);
  }
  engine::ParticleEffect& Effect(engine::SceneObject& parent, const std::string& name) {
    return Child(parent, name).AddComponent<engine::ParticleEffect>();
  }

  // The slot's scene object under its floor parent, as the office scene builds it:
  // the waiting face shows the empty desk until the slot settles.
  EmployeeInstance& BuildSlot(int index) {
    // The place carries the position and the desk hangs below it, so the desk's world position
    // follows its parent.
    engine::SceneObject& parent = scene.CreateObject("DeskPlace" + std::to_string(index));
    parent.SetLocalPosition(FloorPosition(index, 0));
    engine::SceneObject& object = Child(parent, "Desk" + std::to_string(index));
    object.SetTag("Employee");
    object.AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.5f));
    EmployeeInstance& slot = object.AddComponent<EmployeeInstance>();
    // The index doubles as the grade, which gives each desk its own type and so its own price.
    slot._employee = std::make_shared<Employee>(static_cast<EmployeeType>(index));

    engine::SceneObject& character = Child(object, "Character");
    slot._animator = &character.AddComponent<engine::Animator>();
    // The character, the desk with its computer and the status panel start hidden, while the empty
    // desk and the offer stay visible. This is the waiting face, and EmptyFace holds for it.
    character.SetActive(false);
    // One look for each of the levels 0 to 8, in order, as the list is indexed.
    for (int level = 0; level < 9; ++level) slot._upgrades.push_back(&Child(character, "Look" + std::to_string(level)));
    slot._empty = &Child(object, "EmptyDesk");
    slot._desk = &Child(object, "DeskWithComputer");
    slot._desk->SetActive(false);
    slot._groundLock = &Child(object, "Lock");
    slot._danceObject = &Child(object, "DanceProps");
    slot._danceObject->SetActive(false);

    engine::SceneObject& info = Child(object, "StatusPanel");
    slot._employeeInfoCanvas = &info;
    slot._timer = &Child(info, "Ring").AddComponent<engine::ui::Image>();
    // The ring appears when a task starts and is hidden again after the payout.
    slot._timer->Object().SetActive(false);
    engine::SceneObject& face = Child(info, "Face");
    slot._morale = &face.AddComponent<engine::ui::Image>();
    slot._moraleAnimation = &face.AddComponent<engine::AnimationPlayer>();
    // The tests ask for the clip by this name, so it has to stay the same here and there. The clip
    // sits on the same object as the icon.
    slot._moraleAnimation->AddClip("morale", engine::AnimationClip::Pulse());
    slot._lvlIndicator = &Child(info, "Level").AddComponent<engine::ui::Text>();
    slot._powerPercentage = &Child(info, "Power").AddComponent<engine::ui::Text>();
    info.SetActive(false);

    engine::SceneObject& offer = Child(object, "HireOffer");
    slot._emprtySlotCanvas = &offer;
    slot._coinToHire = &Child(offer, "Price").AddComponent<engine::ui::Text>();
    slot._coinIndicator = &Child(offer, "CoinIcon").AddComponent<engine::ui::Image>();
    slot._canPayColor = kCanPay;
    slot._cantPayColor = kCantPay;

    slot._startTaskEffect = &Effect(object, "StartSparkle");
    slot._hireEffect = &Effect(object, "HireBurst");
    slot._sleepingEffect = &Effect(object, "Sleeping");
    slot._danceEffect = &Effect(object, "DanceEffect");

    engine::SceneObject& burst = Child(object, "Payout");
    slot._payEffect = &burst.AddComponent<CoinEffectManager>();
    // Two coins are enough to show that a payout wakes every coin. Each starts hidden, so an
    // active coin proves that the payout ran.
    for (int c = 0; c < 2; ++c) {
      engine::SceneObject& coin = Child(burst, "Coin" + std::to_string(c));
      coin.SetLocalPosition({0.2f * static_cast<float>(c), 1.0f, 0.0f});
      coin.AddComponent<engine::Rigidbody>();
      CoinMoveToUI& mover = coin.AddComponent<CoinMoveToUI>();
      // Set by hand, with the same seeded source that the installer gets.
      mover._random = &random;
      slot._payEffect->_coins.push_back(&mover);
      coin.SetActive(false);
    }

    for (int color = 0; color < 7; ++color) slot._taskColors.push_back(TaskColour(color));
    // Indexed by morale state from 0 to 5; the last two states share the angry face.
    slot._moraleSprites = {engine::ui::Sprite::FaceHappy, engine::ui::Sprite::FaceSmile,
                           engine::ui::Sprite::FaceNeutral, engine::ui::Sprite::FaceTired,
                           engine::ui::Sprite::FaceAngry, engine::ui::Sprite::FaceAngry};
    for (int morale = 0; morale < 6; ++morale) slot._powerColors.push_back(PowerColour(morale));
    // Entry 0 repeats the place where the parent already stands, so a desk on floor 0 does not
    // move when this table is applied.
    for (int floor = 0; floor < 3; ++floor) slot._deskPositionsOnFloors.push_back(FloorPosition(index, floor));
    return slot;
  }
};
