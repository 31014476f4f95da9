/*
 * Binds the generation service to its interface and registers the base-task data set, whose
 * pointer must be set before Configure dereferences it.
 */
#include "game/MiniModule/TaskGenerationManager/TaskGenerationManagerConfig.h"

#include "engine/Container.h"
#include "game/MiniModule/TaskGenerationManager/TaskGenerationManagerImp.h"

namespace MiniModule::TaskGenerationManager {

void TaskGenerationManagerConfig::Configure(engine::Container& container) {
  container.Register<TaskGenerationManagerImp, TaskGenerationManagerController>();
  container.RegisterInstance<TaskGenerationManagerDataSO>(*_dataSO);
}

}  // namespace MiniModule::TaskGenerationManager
