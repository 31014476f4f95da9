/*
 * Binds the income service to its interface and registers the data set, whose pointer must be set
 * before Configure dereferences it.
 */
#include "game/MiniModule/TaskDataGiver/TaskDataGiverConfig.h"

#include "engine/Container.h"
#include "game/MiniModule/TaskDataGiver/TaskDataGiverImp.h"

namespace MiniModule::TaskDataGiver {

void TaskDataGiverConfig::Configure(engine::Container& container) {
  container.Register<TaskDataGiverImp, TaskDataGiverController>();
  container.RegisterInstance<TaskDataSO>(*_taskDataSO);
}

}  // namespace MiniModule::TaskDataGiver
