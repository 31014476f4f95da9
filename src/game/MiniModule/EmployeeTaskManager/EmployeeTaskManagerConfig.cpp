/*
 * Builds the work timer in the scene and registers it with its data set.
 */
#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerConfig.h"

#include "engine/Container.h"
#include "engine/Scene.h"
#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerImp.h"

namespace MiniModule::EmployeeTaskManager {

void EmployeeTaskManagerConfig::Configure(engine::Container& container) {
  // The timer is a component whose work loop runs on its scene's scheduler, so it is created on a
  // scene object and registered as an instance.
  auto& timer = GetScene().CreateObject("EmployeeTaskManagerImp").AddComponent<EmployeeTaskManagerImp>();
  container.RegisterInstance<EmployeeTaskManagerImp, EmployeeTaskManagerController, engine::IInitializable>(timer);
  container.RegisterInstance<EmployeeTaskManagerDataSO>(*_dataSO);
}

}  // namespace MiniModule::EmployeeTaskManager
