/*
 * Binds the task-time rule to its interface and registers its balance data, whose pointer must be
 * set before Configure dereferences it.
 */
#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorConfig.h"

#include "engine/Container.h"
#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorImp.h"

namespace MiniModule::TaskTimeCalculator {

void TaskTimeCalculatorConfig::Configure(engine::Container& container) {
  container.Register<TaskTimeCalculatorImp, TaskTimeCalculatorController>();
  container.RegisterInstance<TaskTimeCalculatorDataSO>(*_dataSO);
}

}  // namespace MiniModule::TaskTimeCalculator
