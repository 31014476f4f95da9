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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MiniModule/StaffManager/StaffListController.h"
#include "game/composition/BalanceData.h"
#include "game/composition/MainInstaller.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/employees/EmployeeInstanceManager.h"
#include "game/presentation/CoinEffectManager.h"
#include "game/presentation/CoinMoveToUI.h"
#include "game/scene/DeskSlotBuilder.h"
#include "game/scene/OfficeLayout.h"
#include "game/scene/OfficeScene.h"
#include "game/look/Palette.h"
#include "game/storage/IProfileStorage.h"
#include "game/SceneServiceFakes.h"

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

// A small office: the game's camera and its nine desk slots, built by the
// game's builders with every part a slot drives, the real rule services and
// profile storage through the composition root, and recording stand-ins for
// the HUD, the tutorial and the sound. The slots' grades run D1 to S in slot
// order. Time is virtual: StartGame runs the start-up frame at time 0, and
// every later frame lasts kFrame seconds.
class OfficeFixture : public ::testing::Test {
 protected:
  // The lengths the tests rely on are whole multiples of this: 4 frames make a work tick of 0.2 s
  // and 20 make a second.
  static constexpr float kFrame = 0.05f;
  static constexpr int kSlots = kDeskCount;

  // In the order of the game's own build.
  OfficeFixture() {
    using officescene::OfficeScene;
    OfficeScene office;
    installer = office.installer =
        &OfficeScene::BuildInstaller(scene, {&log, &preferences, &clock, &random, &analytics});
    camera = &OfficeScene::BuildCamera(scene);
    OfficeScene::WireRules(*installer, balance, scene);
    engine::SceneObject& room = scene.CreateObject("Office");
    for (int i = 0; i < kSlots; ++i) {
      slots.push_back(
          &officescene::DeskSlotBuilder::Build(room, static_cast<std::size_t>(i), *camera, effectsRandom, false));
      // No pose is drawn: the triggers the slot sets stay for the test to read.
      slots.back()->_animator->SetDriver(nullptr);
    }
    roster = office.roster = &OfficeScene::BuildRoster(scene, slots);
    office.HandOver();
  }

  // Has to be called before StartGame, which reads the profile; a second call replaces the first
  // document.
  void StoreProfile(const StoredProfile& stored) { preferences.SetString("Profile", stored.Document()); }

  // Composition, injection and the start-up frame.
  void StartGame() {
    installer->Configure(container);
    container.RegisterInstance<RecordingHud, GamePlayUIController>(hud);
    container.RegisterInstance<RecordingTutorial, TutorialManagerController>(tutorial);
    container.RegisterInstance<RecordingSound, SoundManagerController>(sound);
    container.Build();
    scene.Tick(0.0f);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Tick(kFrame);
  }
  // Whole frames covering `seconds`.
  void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
  // Press on the slot's desk and release a frame later, through the real input path.
  void Tap(const EmployeeInstance& slot) {
    const glm::vec2 point(
        camera->WorldToScreenPoint(slot.Object().Position() + officescene::DeskSlotBuilder::TapCentre));
    scene.GetInput().FingerDown(0, point);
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
  static bool HiredFace(const EmployeeInstance& slot) {
    return Shown(&slot._animator->Object()) && Shown(slot._desk) && Shown(slot._employeeInfoCanvas) &&
           !Shown(slot._empty) && !Shown(slot._emprtySlotCanvas);
  }
  static bool EmptyFace(const EmployeeInstance& slot) {
    return !Shown(&slot._animator->Object()) && !Shown(slot._desk) && !Shown(slot._employeeInfoCanvas) &&
           Shown(slot._empty) && Shown(slot._emprtySlotCanvas);
  }
  static engine::BoxCollider& Collider(const EmployeeInstance& slot) {
    return *slot.Object().GetComponent<engine::BoxCollider>();
  }
  static glm::vec3 FloorPosition(int slot, int floor) {
    return officescene::OfficeLayout::DeskPositionsOnFloors(static_cast<std::size_t>(slot)).at(floor);
  }

  engine::CapturedLog log;
  engine::MemoryPreferencesStore preferences;
  engine::ManualClock clock{engine::DateTime()};
  engine::Random random{7};
  engine::Random effectsRandom{11};
  engine::SilentGameAnalyticsClient analytics;
  engine::Scene scene{log};
  BalanceData balance;
  CallList calls;
  RecordingHud hud{calls};
  RecordingTutorial tutorial{calls};
  RecordingSound sound{calls};
  engine::Container container;
  MainInstaller* installer = nullptr;
  engine::Camera* camera = nullptr;
  std::vector<EmployeeInstance*> slots;
  EmployeeInstanceManager* roster = nullptr;
};
