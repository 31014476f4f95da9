#include "game/scene/OfficeScene.h"

#include <cstddef>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/EmployeeDataGiver/config/EmployeeDataSOHolder.h"
#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerImp.h"
#include "game/composition/BalanceData.h"
#include "game/composition/MainInstaller.h"
#include "game/employees/EmployeeInstanceManager.h"
#include "game/presentation/SilentSoundStandIn.h"
#include "game/scene/DeskSlotBuilder.h"
#include "game/scene/HirePanelBuilder.h"
#include "game/scene/HudBuilder.h"
#include "game/scene/InfoPanelBuilder.h"
#include "game/scene/OfficeCamera.h"
#include "game/scene/OfficeLayout.h"
#include "game/scene/RoomBuilder.h"
#include "game/scene/SettingsPanelBuilder.h"
#include "game/scene/TaskBoardBuilder.h"
#include "game/tutorial/SilentTutorialStandIn.h"
#include "game/ui/GamePlayUI.h"

namespace officescene {

namespace {

// Only the payout coins have rigid bodies: a gentle gravity lets them rise
// a couple of metres from the desk and come back down in their two seconds.
constexpr glm::vec3 kCoinGravity{0.0f, -4.0f, 0.0f};

engine::Camera& BuildCamera(engine::Scene& scene) {
  engine::SceneObject& object = scene.CreateObject("MainCamera");
  object.SetTag("MainCamera");
  object.SetPosition(OfficeLayout::CameraPosition);
  auto& camera = object.AddComponent<engine::Camera>();
  camera.fieldOfView = OfficeLayout::CameraFieldOfView;
  camera.LookAt(OfficeLayout::CameraTarget);
  object.AddComponent<OfficeCamera>()._camera = &camera;
  return camera;
}

// The composition root's references to the scene's objects and data sets.
void Wire(MainInstaller& installer, BalanceData& balance, engine::Scene& scene) {
  installer._employeeTaskManagerImp =
      &scene.CreateObject("WorkTimer").AddComponent<MiniModule::EmployeeTaskManager::EmployeeTaskManagerImp>();
  installer._taskGenerationManagerDataSO = &balance.taskGeneration;
  installer._employeeTaskManagerDataSO = &balance.workTicks;
  installer._taskTimeCalculatorDataSO = &balance.taskTimes;
  installer._moraleTimerSectionCalculatorDataSO = &balance.moraleSections;
  installer._officeDataSO = &balance.office;
  auto& holder = scene.CreateObject("EmployeeData").AddComponent<EmployeeDataGiver::config::EmployeeDataSOHolder>();
  holder.SetEmployeeDataSO(balance.employees);
  installer._employeeDataSOHolder = &holder;
  installer._tutorialStandIn = &scene.CreateObject("Tutorial").AddComponent<SilentTutorialStandIn>();
  installer._soundStandIn = &scene.CreateObject("Sound").AddComponent<SilentSoundStandIn>();
}

}  // namespace

OfficeScene OfficeScene::Build(engine::Scene& scene, BalanceData& balance, const PlatformServices& platform,
                               engine::Random& effectsRandom, bool developerControls) {
  OfficeScene office;
  office.installer = &scene.CreateObject("MainInstaller").AddComponent<MainInstaller>();
  office.installer->Platform = platform;
  office.camera = &BuildCamera(scene);
  scene.CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
  scene.GetPhysicsWorld().SetGravity(kCoinGravity);
  Wire(*office.installer, balance, scene);

  engine::SceneObject& room = scene.CreateObject("Office");
  RoomBuilder::Build(room);
  for (std::size_t desk = 0; desk < OfficeLayout::DeskCount; ++desk)
    office.desks.push_back(&DeskSlotBuilder::Build(room, desk, *office.camera, effectsRandom));

  office.roster = &scene.CreateObject("Roster").AddComponent<EmployeeInstanceManager>();
  office.roster->Employees = office.desks;

  engine::SceneObject& canvas = scene.CreateObject("HudCanvas");
  canvas.AddComponent<engine::ui::Canvas>();
  office.hud = &HudBuilder::Build(canvas, *office.roster, developerControls);
  office.board = &TaskBoardBuilder::Build(canvas, *office.roster);
  // The panels come last, so that they cover the board.
  office.infoPanel = &InfoPanelBuilder::Build(canvas);
  office.hud->_showEmployeeStatePanel = office.infoPanel;
  const SettingsPanelBuilder::Built settings = SettingsPanelBuilder::Build(canvas);
  office.hud->_settingsPanel = settings.panel;
  office.hud->_settingsCloseButton = settings.closeButton;
  HirePanelBuilder::Build(canvas);

  office.installer->_employeeInstanceManager = office.roster;
  office.installer->_taskManagerUI = office.board;
  office.installer->_gamePlayUI = office.hud;
  return office;
}

}  // namespace officescene
