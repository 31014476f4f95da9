#include "game/composition/MainInstaller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Container.h"
#include "engine/SilentGameAnalyticsClient.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/EmployeeDataGiver/config/EmployeeDataSOHolder.h"
#include "game/EmployeeDataGiver/controller/EmployeeDataController.h"
#include "game/MiniModule/DeskManager/DeskManagerController.h"
#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerImp.h"
#include "game/MiniModule/EventManager/EventManagerController.h"
#include "game/MiniModule/MoraleTimerSectionCalculator/MoraleTimerSectionCalculatorController.h"
#include "game/MiniModule/OfficeDataGiver/OfficeDataGiverController.h"
#include "game/MiniModule/StaffManager/StaffListController.h"
#include "game/MiniModule/TaskDataGiver/TaskDataGiverController.h"
#include "game/MiniModule/TaskGenerationManager/TaskGenerationManagerController.h"
#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorController.h"
#include "game/composition/BalanceData.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstanceManager.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/SilentSoundStandIn.h"
#include "game/presentation/SoundManager.h"
#include "game/storage/IProfileStorage.h"
#include "game/tasks/TaskManagerUI.h"
#include "game/tutorial/SilentTutorialStandIn.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GamePlayUI.h"

using namespace MiniModule;
namespace config = EmployeeDataGiver::config;

namespace {

// Initialised before the repository, it hands the holder another data set:
// the repository's answers then show which of the two went first.
class TimerThatSwapsTheEmployeeData : public EmployeeTaskManager::EmployeeTaskManagerImp {
 public:
  // Not owned. It must be set whenever swapIn is, because Initialize then dereferences it.
  config::EmployeeDataSOHolder* holder = nullptr;
  const config::EmployeeDataSO* swapIn = nullptr;
  void Initialize() override {
    // With swapIn null this does nothing, so the other tests run on the built-in employee data.
    if (swapIn) holder->SetEmployeeDataSO(*swapIn);
  }
};

// The game scene's objects that the composition root refers to.
class MainInstallerTest : public ::testing::Test {
 protected:
  // Stops short of Configure, so that a test can still set fields such as _tutorialManager or
  // _soundManager. They have to be in place before Build, since Configure is where the installer
  // passes its components on.
  void SetUp() override {
    installer.Platform = {&log, &preferences, &clock, &random, &analytics};
    installer._employeeTaskManagerImp = &timer;
    installer.UseBalance(balance, holder);
  }
  void Build() {
    installer.Configure(container);
    container.Build();
  }

  engine::CapturedLog log;
  engine::MemoryPreferencesStore preferences;
  engine::ManualClock clock{engine::DateTime()};
  engine::Random random{3};
  engine::SilentGameAnalyticsClient analytics;
  // The order of the members matters: scene takes log, and the component references below are made
  // from scene in their own initialisers.
  engine::Scene scene{log};
  BalanceData balance;
  TimerThatSwapsTheEmployeeData& timer = scene.CreateObject("timer").AddComponent<TimerThatSwapsTheEmployeeData>();
  config::EmployeeDataSOHolder& holder = scene.CreateObject("holder").AddComponent<config::EmployeeDataSOHolder>();
  MainInstaller& installer = scene.CreateObject("installer").AddComponent<MainInstaller>();
  // Declared last and so destroyed first, while the scene, the log and the balance that its
  // services refer to still exist.
  engine::Container container;
};

}  // namespace

TEST_F(MainInstallerTest, TheTimerIsInitialisedBeforeTheEmployeeRepository) {
  // Each table holds nine equal numbers that the built-in table does not have at index 2. Had the
  // repository read the holder before the timer ran, the pay asked for below would be the built-in
  // 15 and not 7.
  const config::EmployeeDataSO swapped({7, 7, 7, 7, 7, 7, 7, 7, 7}, {8, 8, 8, 8, 8, 8, 8, 8, 8},
                                       {9, 9, 9, 9, 9, 9, 9, 9, 9});
  timer.holder = &holder;
  timer.swapIn = &swapped;
  Build();
  auto& economy = container.Resolve<EmployeeDataGiver::controller::EmployeeDataController>();
  EXPECT_EQ(economy.GetPay(2), 7);
  EXPECT_EQ(economy.GetUpgradeCost(2), 8);
  EXPECT_EQ(economy.GetHireCost(2), 9);
}

TEST_F(MainInstallerTest, EveryServiceIsOneSharedInstanceOverTheGivenDataSets) {
  Build();
  EXPECT_EQ(&container.Resolve<IProfileStorage>(), &container.Resolve<IProfileStorage>());
  EXPECT_EQ(&container.Resolve<EmployeeTaskManager::EmployeeTaskManagerController>(),
            static_cast<EmployeeTaskManager::EmployeeTaskManagerController*>(&timer));
  EXPECT_EQ(&container.Resolve<EmployeeTaskManager::EmployeeTaskManagerImp>(), &timer);
  EXPECT_EQ(&timer.DataSO(), &balance.workTicks);
  EXPECT_EQ(&container.Resolve<engine::Random>(), &random);
  EXPECT_EQ(&container.Resolve<engine::Log>(), &log);

  EXPECT_EQ(container.Resolve<TaskTimeCalculator::TaskTimeCalculatorController>().GetCalculated(0, 0, 1), 25.2f);
  EXPECT_EQ(container.Resolve<OfficeDataGiver::OfficeDataGiverController>().GetUpgradeCost(1), 50);
  EXPECT_EQ(
      container.Resolve<MoraleTimerSectionCalculator::MoraleTimerSectionCalculatorController>().GetCalculated(1, 1),
      25);
  EXPECT_EQ(container.Resolve<EmployeeDataGiver::controller::EmployeeDataController>().GetPay(8), 50);
  container.Resolve<TaskGenerationManager::TaskGenerationManagerController>().SpawnNewTask(0);
  EXPECT_EQ(log.Texts().back(), "spawn count is:0");
  EXPECT_EQ(container.Resolve<StaffManager::StaffListController>().Employees(), nullptr);
  EXPECT_EQ(container.Resolve<DeskManagerController>().Desks(), nullptr);  // no list at all
}

TEST_F(MainInstallerTest, TheIncomeTableAndTheEventServiceAreNotPartOfTheGame) {
  Build();
  try {
    container.Resolve<TaskDataGiver::TaskDataGiverController>();
    ADD_FAILURE() << "resolved";
  } catch (const engine::ResolutionError& error) {
    EXPECT_NE(std::string(error.what()).find("MiniModule::TaskDataGiver::TaskDataGiverController"), std::string::npos)
        << error.what();
  }
  try {
    container.Resolve<EventManager::EventManagerController>();
    ADD_FAILURE() << "resolved";
  } catch (const engine::ResolutionError& error) {
    EXPECT_NE(std::string(error.what()).find("MiniModule::EventManager::EventManagerController"), std::string::npos)
        << error.what();
  }
}

TEST_F(MainInstallerTest, TheTutorialIsRegisteredAsItselfAndItsInterfaceOverTheSharedStorage) {
  TutorialManager& tutorial = scene.CreateObject("tutorial").AddComponent<TutorialManager>();
  // Set before Build, because this field is how the container learns of the component.
  installer._tutorialManager = &tutorial;
  Build();
  EXPECT_EQ(&container.Resolve<TutorialManager>(), &tutorial);
  EXPECT_EQ(&container.Resolve<TutorialManagerController>(), &tutorial);
  // Its end is saved through the one storage everybody shares.
  tutorial._infoPanel = &scene.CreateObject("info");
  tutorial._camera = &scene.CreateObject("camera");
  tutorial._upgradeEmployeePanel = &scene.CreateObject("hint");
  tutorial._workFasterPanel = &scene.CreateObject("work faster");
  tutorial.RemoveInfoTutorial();
  // Reads the flag through the resolved storage and then looks for the key in the preferences, so
  // both the shared record in memory and the write to the store are covered.
  EXPECT_TRUE(container.Resolve<IProfileStorage>().GetProfile().IsTutorialDone());
  EXPECT_TRUE(preferences.HasKey("Profile"));
}

TEST_F(MainInstallerTest, TheScenesComponentsAreRegisteredAsThemselvesAndUnderTheirInterfaces) {
  auto& board = scene.CreateObject("board").AddComponent<TaskManagerUI>();
  auto& roster = scene.CreateObject("roster").AddComponent<EmployeeInstanceManager>();
  auto& hud = scene.CreateObject("hud").AddComponent<GamePlayUI>();
  auto& tutorial = scene.CreateObject("tutorial").AddComponent<SilentTutorialStandIn>();
  auto& sound = scene.CreateObject("sound").AddComponent<SilentSoundStandIn>();
  installer._taskManagerUI = &board;
  installer._employeeInstanceManager = &roster;
  installer._gamePlayUI = &hud;
  installer._tutorialStandIn = &tutorial;
  installer._soundStandIn = &sound;
  Build();
  EXPECT_EQ(&container.Resolve<TaskManagerUI>(), &board);
  EXPECT_EQ(&container.Resolve<EmployeeInstanceManager>(), &roster);
  EXPECT_EQ(&container.Resolve<GamePlayUI>(), &hud);
  EXPECT_EQ(&container.Resolve<GamePlayUIController>(), static_cast<GamePlayUIController*>(&hud));
  EXPECT_EQ(&container.Resolve<TutorialManagerController>(), static_cast<TutorialManagerController*>(&tutorial));
  EXPECT_EQ(&container.Resolve<SilentTutorialStandIn>(), &tutorial);
  EXPECT_EQ(&container.Resolve<SoundManagerController>(), static_cast<SoundManagerController*>(&sound));
  EXPECT_EQ(&container.Resolve<SilentSoundStandIn>(), &sound);
}

TEST_F(MainInstallerTest, TheSoundComponentIsOneInstanceUnderItsClassAndItsInterfaceBesideTheCamera) {
  SoundManager& sound = scene.CreateObject("sound").AddComponent<SoundManager>();
  CameraManager& camera = scene.CreateObject("camera").AddComponent<CameraManager>();
  installer._soundManager = &sound;
  installer._cameraManager = &camera;
  Build();
  // A second SoundManager created just for the interface would have another address and fail here.
  EXPECT_EQ(&container.Resolve<SoundManagerController>(), static_cast<SoundManagerController*>(&sound));
  EXPECT_EQ(&container.Resolve<SoundManager>(), &sound);
  EXPECT_EQ(&container.Resolve<CameraManager>(), &camera);
}
