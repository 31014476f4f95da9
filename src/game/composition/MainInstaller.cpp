#include "game/composition/MainInstaller.h"

#include "engine/Container.h"
#include "game/composition/BalanceData.h"
#include "game/EmployeeDataGiver/config/EmployeeDataSOHolder.h"
#include "game/EmployeeDataGiver/controller/EmployeeDataGiverControllerImp.h"
#include "game/EmployeeDataGiver/domain/repository/EmployeeDataRepoImp.h"
#include "game/EmployeeDataGiver/domain/usecase/DataAssetReaderImp.h"
#include "game/MiniModule/DeskManager/DeskManagerImp.h"
#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerImp.h"
#include "game/MiniModule/MoraleTimerSectionCalculator/MoraleTimerSectionCalculatorImp.h"
#include "game/MiniModule/OfficeDataGiver/OfficeDataGiverImp.h"
#include "game/MiniModule/StaffManager/StaffListManagerImp.h"
#include "game/MiniModule/TaskGenerationManager/TaskGenerationManagerImp.h"
#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorImp.h"
#include "game/employees/EmployeeInstanceManager.h"
#include "game/employees/StuckOfficeRescue.h"
#include "game/office/DeskInstance.h"
#include "game/office/OfficeInstanceManager.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/HapticFeedback.h"
#include "game/presentation/MotionSetting.h"
#include "game/ui/Announcements.h"
#include "game/presentation/SilentSoundStandIn.h"
#include "game/presentation/SoundManager.h"
#include "game/storage/ProfileStorage.h"
#include "game/tasks/TaskManagerUI.h"
#include "game/tutorial/SilentTutorialStandIn.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/NextGoal.h"
#include "game/ui/OfflineIncome.h"
#include "game/ui/DamageNoticeUI.h"
#include "game/ui/SaveTransferUI.h"

namespace config = EmployeeDataGiver::config;
namespace controller = EmployeeDataGiver::controller;
namespace repository = EmployeeDataGiver::domain::repository;
namespace usecase = EmployeeDataGiver::domain::usecase;
using namespace MiniModule::EmployeeTaskManager;
using namespace MiniModule::MoraleTimerSectionCalculator;
using namespace MiniModule::OfficeDataGiver;
using namespace MiniModule::StaffManager;
using namespace MiniModule::TaskGenerationManager;
using namespace MiniModule::TaskTimeCalculator;

// Keeps addresses rather than copies of the data sets, so `balance` and `holder` must outlive the
// installer's use of them. Employee data takes a different route from the rest: it goes into the
// holder, and the holder is what gets registered.
void MainInstaller::UseBalance(BalanceData& balance, config::EmployeeDataSOHolder& holder) {
  _taskGenerationManagerDataSO = &balance.taskGeneration;
  _employeeTaskManagerDataSO = &balance.workTicks;
  _taskTimeCalculatorDataSO = &balance.taskTimes;
  _moraleTimerSectionCalculatorDataSO = &balance.moraleSections;
  _officeDataSO = &balance.office;
  holder.SetEmployeeDataSO(balance.employees);
  _employeeDataSOHolder = &holder;
}

// The order matters: the container resolves the existing objects and runs the
// initialisation steps in registration order.
void MainInstaller::Configure(engine::Container& container) {
  Platform.RegisterIn(container);

  container.RegisterInstance<EmployeeTaskManagerImp, EmployeeTaskManagerController, engine::IInitializable>(
      *_employeeTaskManagerImp);
  container.Register<ProfileStorage, IProfileStorage>();
  container.Register<TaskGenerationManagerImp, TaskGenerationManagerController>();
  container.Register<StaffListManagerImp, StaffListController>();
  container.Register<TaskTimeCalculatorImp, TaskTimeCalculatorController>();
  container.Register<MiniModule::DeskManager::DeskManagerImp, DeskManagerController>();
  container.Register<MoraleTimerSectionCalculatorImp, MoraleTimerSectionCalculatorController>();
  container.Register<controller::EmployeeDataGiverControllerImp, controller::EmployeeDataController>();
  container.Register<usecase::DataAssetReaderImp, usecase::DataAssetReader>();
  container.Register<repository::EmployeeDataRepoImp, repository::EmployeeDataGiverRepo, engine::IInitializable>();
  container.Register<OfficeDataGiverImp, OfficeDataGiverController>();
  container.RegisterInstance<TaskGenerationManagerDataSO>(*_taskGenerationManagerDataSO);
  container.RegisterInstance<EmployeeTaskManagerDataSO>(*_employeeTaskManagerDataSO);
  container.RegisterInstance<TaskTimeCalculatorDataSO>(*_taskTimeCalculatorDataSO);
  container.RegisterInstance<MoraleTimerSectionCalculatorDataSO>(*_moraleTimerSectionCalculatorDataSO);
  container.RegisterInstance<config::EmployeeDataSOHolder>(*_employeeDataSOHolder);
  container.RegisterInstance<OfficeDataSO>(*_officeDataSO);
  // A set-up of part of the scene (a test of one subsystem) leaves out the
  // scene components it does not build, or brings a stand-in of its own.
  if (_taskManagerUI) container.RegisterInstance<TaskManagerUI>(*_taskManagerUI);
  if (_employeeInstanceManager) container.RegisterInstance<EmployeeInstanceManager>(*_employeeInstanceManager);
  if (_gamePlayUI) container.RegisterInstance<GamePlayUI, GamePlayUIController>(*_gamePlayUI);
  if (_officeInstanceManager) container.RegisterInstance<OfficeInstanceManager>(*_officeInstanceManager);
  if (_deskInstance) container.RegisterInstance<DeskInstance>(*_deskInstance);
  if (_tutorialManager)
    container.RegisterInstance<TutorialManager, TutorialManagerController>(*_tutorialManager);
  else if (_tutorialStandIn)
    container.RegisterInstance<SilentTutorialStandIn, TutorialManagerController>(*_tutorialStandIn);
  if (_soundManager)
    container.RegisterInstance<SoundManager, SoundManagerController>(*_soundManager);
  else if (_soundStandIn)
    container.RegisterInstance<SilentSoundStandIn, SoundManagerController>(*_soundStandIn);
  if (_cameraManager) container.RegisterInstance<CameraManager>(*_cameraManager);
  if (_offlineIncome) container.RegisterInstance<OfflineIncome>(*_offlineIncome);
  if (_hapticFeedback) container.RegisterInstance<HapticFeedback>(*_hapticFeedback);
  if (_motionSetting) container.RegisterInstance<MotionSetting>(*_motionSetting);
  if (_announcements) container.RegisterInstance<Announcements>(*_announcements);
  if (_saveTransferUI) container.RegisterInstance<SaveTransferUI>(*_saveTransferUI);
  if (_damageNoticeUI) container.RegisterInstance<DamageNoticeUI>(*_damageNoticeUI);
  if (_stuckOfficeRescue) container.RegisterInstance<StuckOfficeRescue>(*_stuckOfficeRescue);
  if (_nextGoal) container.RegisterInstance<NextGoal>(*_nextGoal);
}
