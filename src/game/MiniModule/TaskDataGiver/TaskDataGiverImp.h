#pragma once
#include <cstdint>

#include "game/MiniModule/TaskDataGiver/TaskDataGiverController.h"
#include "game/MiniModule/TaskDataGiver/TaskDataSO.h"

namespace engine {
class Container;
class Random;
}  // namespace engine

namespace MiniModule::TaskDataGiver {

// Incomes from the income table; the special level's income is drawn from its own list.
class TaskDataGiverImp : public TaskDataGiverController {
 public:
  void Inject(engine::Container& container);

  std::int32_t GetIncome(std::int32_t taskLevel) override;

 private:
  const TaskDataSO* _taskDataSO = nullptr;
  engine::Random* _random = nullptr;
};

}  // namespace MiniModule::TaskDataGiver
