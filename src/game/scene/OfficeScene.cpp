#include "game/scene/OfficeScene.h"

#include <cstddef>
#include <cstdint>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/EmployeeDataGiver/config/EmployeeDataSOHolder.h"
#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerImp.h"
#include "game/composition/BalanceData.h"
#include "game/composition/MainInstaller.h"
#include "game/employees/EmployeeInstanceManager.h"
#include "game/employees/StuckOfficeRescue.h"
#include "engine/audio/AudioSource.h"
#include "game/analytics/AnalyticsSetup.h"
#include "game/analytics/AttributionSetup.h"
#include "game/office/DeskInstance.h"
#include "game/office/OfficeCatalog.h"
#include "game/office/Floor.h"
#include "game/office/OfficeInstance.h"
#include "game/office/OfficeInstanceManager.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/HapticFeedback.h"
#include "game/presentation/MotionSetting.h"
#include "game/presentation/MusicLoop.h"
#include "game/presentation/SoundBank.h"
#include "game/presentation/SoundManager.h"
#include "game/scene/OfficeFloorsBuilder.h"
#include "game/scene/DamageNoticePanelBuilder.h"
#include "game/scene/OfflineIncomePanelBuilder.h"
#include "game/scene/TutorialBuilder.h"
#include "engine/ui/Button.h"
#include "game/employees/EmployeeInstance.h"
#include "game/tutorial/TutorialManager.h"
#include "game/scene/AnnouncementsBuilder.h"
#include "game/scene/CoinBurstBuilder.h"
#include "game/scene/CoinLandingBuilder.h"
#include "game/scene/DeskSlotBuilder.h"
#include "game/cues/FloorArrival.h"
#include "game/scene/HirePanelBuilder.h"
#include "game/scene/HudBuilder.h"
#include "game/scene/ImportConfirmPanelBuilder.h"
#include "game/scene/InfoPanelBuilder.h"
#include "game/scene/KeyShortcutsBuilder.h"
#include "game/scene/NextGoalBuilder.h"
#include "game/cues/CounterFlash.h"
#include "game/scene/OfficeCamera.h"
#include "game/scene/OfficeLayout.h"
#include "game/scene/RoomView.h"
#include "game/scene/SettingsPanelBuilder.h"
#include "game/scene/TaskBoardBuilder.h"
#include "game/ui/EmployeeInfoUI.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/OfflineIncome.h"

namespace officescene {

namespace {

// Only the payout coins have rigid bodies: a gentle gravity lets them rise
// a couple of metres from the desk and come back down in their two seconds.
constexpr glm::vec3 kCoinGravity{0.0f, -4.0f, 0.0f};

// The effects and the music play on separate sources, so that switching one
// off leaves the other. Every clip is made here, at start-up, and rendered
// when it first plays.
SoundManager& BuildSound(engine::Scene& scene) {
  const SoundBank bank = SoundBank::Synthesize();
  auto& sound = scene.CreateObject("Sound").AddComponent<SoundManager>();
  bank.AssignTo(sound);
  sound._sfxSource = &scene.CreateObject("SoundEffects").AddComponent<engine::AudioSource>();
  engine::SceneObject& music = scene.CreateObject("Music");
  sound._musicSource = &music.AddComponent<engine::AudioSource>();
  music.AddComponent<MusicLoop>()._clip = bank.Music;
  return sound;
}

void BuildAnalytics(engine::Scene& scene, const PlatformServices& platform) {
  if (platform.Analytics)
    scene.CreateObject("Analytics").AddComponent<AnalyticsSetup>()._analytics = platform.Analytics;
  if (platform.Attribution)
    scene.CreateObject("Attribution").AddComponent<AttributionSetup>()._attribution = platform.Attribution;
}

// Wherever a purchase is refused, the coin counter flashes too.
void FlashTheCounterOnRefusals(const OfficeScene& office, const OfficeInstanceManager& floors,
                               engine::SceneObject& counter) {
  auto& flash = counter.AddComponent<CounterFlash>();
  flash._panel = counter.GetComponent<engine::ui::Image>();
  flash._color = flash._panel->Color();
  const auto flashes = [&flash](std::int64_t) { flash.Flash(); };
  for (EmployeeInstance* desk : office.desks) desk->OnHireRefused.Subscribe(flashes);
  for (const Floor& floor : floors._officeFloors) {
    for (OfficeInstance* point : floor.furniture) point->OnRefused.Subscribe(flashes);
    if (floor.floorUpdate) floor.floorUpdate->OnRefused.Subscribe(flashes);
  }
  office.infoPanel->OnUpgradeRefused.Subscribe(flashes);
  office.infoPanel->OnPayRefused.Subscribe(flashes);
}

}  // namespace

MainInstaller& OfficeScene::BuildInstaller(engine::Scene& scene, const PlatformServices& platform) {
  auto& installer = scene.CreateObject("MainInstaller").AddComponent<MainInstaller>();
  installer.Platform = platform;
  return installer;
}

// The camera hangs from a rig that the touch camera moves: the rig's local
// position is what the pan and zoom bounds keep in their box, and what the
// room's view then keeps inside the room.
engine::Camera& OfficeScene::BuildCamera(engine::Scene& scene) {
  engine::SceneObject& rig = scene.CreateObject("CameraRig");
  engine::SceneObject& object = scene.CreateObject("MainCamera", &rig);
  object.SetTag("MainCamera");
  object.SetPosition(OfficeLayout::CameraPosition);
  auto& camera = object.AddComponent<engine::Camera>();
  camera.fieldOfView = OfficeLayout::CameraFieldOfView;
  camera.LookAt(OfficeLayout::CameraTarget);
  // Framed for the screen now, so that the desks' plates, which copy the
  // camera's turn when they are built, face it as it will look.
  auto& framing = object.AddComponent<OfficeCamera>();
  framing._camera = &camera;
  object.AddComponent<RoomView>()._camera = &camera;
  framing.Frame();
  return camera;
}

void OfficeScene::WireRules(MainInstaller& installer, BalanceData& balance, engine::Scene& scene) {
  installer._employeeTaskManagerImp =
      &scene.CreateObject("WorkTimer").AddComponent<MiniModule::EmployeeTaskManager::EmployeeTaskManagerImp>();
  installer.UseBalance(
      balance, scene.CreateObject("EmployeeData").AddComponent<EmployeeDataGiver::config::EmployeeDataSOHolder>());
}

EmployeeInstanceManager& OfficeScene::BuildRoster(engine::Scene& scene, const std::vector<EmployeeInstance*>& desks) {
  auto& roster = scene.CreateObject("Roster").AddComponent<EmployeeInstanceManager>();
  roster.Employees = desks;
  return roster;
}

void OfficeScene::HandOver() const {
  installer->_employeeInstanceManager = roster;
  installer->_stuckOfficeRescue = rescue;
  installer->_taskManagerUI = board;
  installer->_gamePlayUI = hud;
}

OfficeScene OfficeScene::Build(engine::Scene& scene, BalanceData& balance, const PlatformServices& platform,
                               engine::Random& effectsRandom, bool developerControls, bool reducedMotion) {
  OfficeScene office;
  office.installer = &BuildInstaller(scene, platform);
  office.camera = &BuildCamera(scene);
  scene.CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
  scene.GetPhysicsWorld().SetGravity(kCoinGravity);
  WireRules(*office.installer, balance, scene);
  SoundManager& sound = BuildSound(scene);
  BuildAnalytics(scene, platform);

  engine::SceneObject& room = scene.CreateObject("Office");
  const OfficeFloorsBuilder::Built floors =
      OfficeFloorsBuilder::Build(room, *office.camera, balance.officePrices, reducedMotion);
  for (std::size_t desk = 0; desk < OfficeLayout::DeskCount; ++desk)
    office.desks.push_back(&DeskSlotBuilder::Build(room, desk, *office.camera, effectsRandom, reducedMotion));
  for (EmployeeInstance* desk : office.desks) floors.arrival->_deskSpots.push_back(desk->Object().Parent());

  // The desks open floor by floor; only the first one is there from the start.
  // Created before the roster, so that the desks it opens are shown before
  // the roster restores their employees (a hidden desk starts no routines).
  auto& deskInstance = scene.CreateObject("Desks").AddComponent<DeskInstance>();
  for (EmployeeInstance* desk : office.desks) deskInstance._desks.push_back(&desk->Object());
  const auto counts = OfficeCatalog::DeskCounts();
  deskInstance._deskCounts.assign(counts.begin(), counts.end());
  for (std::size_t desk = 1; desk < office.desks.size(); ++desk) office.desks[desk]->Object().SetActive(false);
  floors.manager->_deskInstance = &deskInstance;

  // The touch camera's ground plane runs through its object, on the floor.
  auto& touchCamera = scene.CreateObject("TouchCamera").AddComponent<CameraManager>();
  touchCamera._camera = office.camera->Object().Parent();

  office.roster = &BuildRoster(scene, office.desks);
  office.rescue = &scene.CreateObject("OfficeRescue").AddComponent<StuckOfficeRescue>();
  office.rescue->_roster = office.roster;

  engine::SceneObject& canvas = scene.CreateObject("HudCanvas");
  canvas.AddComponent<engine::ui::Canvas>();
  office.hud = &HudBuilder::Build(canvas, *office.roster, developerControls, reducedMotion);
  office.installer->_nextGoal = &NextGoalBuilder::Build(canvas, *office.camera->Object().Parent(), reducedMotion);
  engine::SceneObject& burstStart = scene.CreateObject("CoinBurstStart", &room);
  burstStart.SetPosition(OfficeLayout::CameraTarget);
  CoinBurstBuilder::Build(canvas, *scene.Find("CoinIcon"), burstStart, effectsRandom);
  office.board = &TaskBoardBuilder::Build(canvas, *office.roster, reducedMotion);
  OfficeFloorsBuilder::BuildBanner(canvas, *floors.arrival);
  // The panels come last, so that they cover the board.
  office.infoPanel = &InfoPanelBuilder::Build(canvas, reducedMotion);
  FlashTheCounterOnRefusals(office, *floors.manager, *scene.Find("CoinPanel"));
  const SettingsPanelBuilder::Built settings = SettingsPanelBuilder::Build(canvas);
  HudBuilder::AttachPanels(*office.hud, *office.infoPanel, settings);
  sound._musicToggle = settings.musicOn;
  sound._soundToggle = settings.soundOn;
  settings.musicToggle->OnClick().Subscribe([&sound] { sound.MusicToggle(); });
  settings.soundToggle->OnClick().Subscribe([&sound] { sound.SoundToggle(); });
  auto& haptics = scene.CreateObject("Haptics").AddComponent<HapticFeedback>();
  haptics._vibrationToggle = settings.vibrationOn;
  sound._hapticFeedback = &haptics;
  settings.vibrationToggle->OnClick().Subscribe([&haptics] { haptics.VibrationToggle(); });
  auto& motion = scene.CreateObject("Motion").AddComponent<MotionSetting>();
  motion._reduceMotionToggle = settings.reduceMotionOn;
  motion._reduced = reducedMotion;
  settings.reduceMotionToggle->OnClick().Subscribe([&motion] { motion.ReduceMotionToggle(); });
  SaveTransferUI& saveTransfer = ImportConfirmPanelBuilder::Build(canvas, settings);
  HirePanelBuilder::Build(canvas);
  OfflineIncome& offlineIncome = OfflineIncomePanelBuilder::Build(canvas);
  CoinLandingBuilder::Build(canvas, office.desks, offlineIncome);

  // Last, so that its start-up hides what the others' start-ups have shown.
  TutorialBuilder::Targets targets;
  targets.hud = office.hud;
  for (EmployeeInstance* desk : office.desks) targets.desks.push_back(&desk->Object());
  // The tutorial shows the ground floor's spots.
  const auto groundFloorSpots = static_cast<std::ptrdiff_t>(OfficeCatalog::SpotCount(0));
  targets.offers.assign(floors.offers.begin(), floors.offers.begin() + groundFloorSpots);
  targets.spots.assign(floors.spots.begin(), floors.spots.begin() + groundFloorSpots);
  targets.touchCamera = &touchCamera.Object();
  TutorialManager& tutorial = TutorialBuilder::Build(canvas, targets);
  // Above everything, the tutorial too: a damaged save is news before play.
  DamageNoticeUI& damageNotice = DamageNoticePanelBuilder::Build(canvas);
  KeyShortcutsBuilder::Build(scene, sound);
  office.installer->_announcements = &AnnouncementsBuilder::Build(scene, office.desks, *office.infoPanel);

  office.installer->_officeInstanceManager = floors.manager;
  office.installer->_deskInstance = &deskInstance;
  office.installer->_tutorialManager = &tutorial;
  office.installer->_soundManager = &sound;
  office.installer->_cameraManager = &touchCamera;
  office.installer->_offlineIncome = &offlineIncome;
  office.installer->_hapticFeedback = &haptics;
  office.installer->_motionSetting = &motion;
  office.installer->_saveTransferUI = &saveTransfer;
  office.installer->_damageNoticeUI = &damageNotice;
  office.HandOver();
  return office;
}

}  // namespace officescene
