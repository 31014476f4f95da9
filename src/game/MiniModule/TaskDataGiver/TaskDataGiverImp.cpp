/*
 * Finds a task level's income by index, except for the special level, whose income is drawn afresh
 * on each call, so two calls can differ. Inject must run first.
 */
#include "game/MiniModule/TaskDataGiver/TaskDataGiverImp.h"

#include <cstddef>

#include "engine/Container.h"
#include "engine/Random.h"

namespace MiniModule::TaskDataGiver {

void TaskDataGiverImp::Inject(engine::Container& container) {
  _taskDataSO = &container.Resolve<TaskDataSO>();
  _random = &container.Resolve<engine::Random>();
}

std::int32_t TaskDataGiverImp::GetIncome(std::int32_t taskLevel) {
  if (taskLevel == _taskDataSO->SpecialTaskLevel()) {
    const auto& incomes = _taskDataSO->IncomesForLevel5();
    const int i = _random->Range(0, static_cast<int>(incomes.size()));
    return incomes[static_cast<std::size_t>(i)];
  }
  // The level itself is the index: in the default table level 3 gives 120.
  return _taskDataSO->Incomes()[static_cast<std::size_t>(taskLevel)];
}

}  // namespace MiniModule::TaskDataGiver
