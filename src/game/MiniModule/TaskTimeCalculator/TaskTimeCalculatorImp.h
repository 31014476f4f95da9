#pragma once
#include <cstdint>

#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorController.h"
#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorDataSO.h"

namespace engine {
class Container;
}

namespace MiniModule::TaskTimeCalculator {

// The table time of the employee and task levels, lengthened by the
// percentage of the morale level.
class TaskTimeCalculatorImp : public TaskTimeCalculatorController {
 public:
  void Inject(engine::Container& container);

  float GetCalculated(std::int32_t employeeLevel, std::int32_t taskLevel, std::int32_t moraleLevel) override;

 private:
  const TaskTimeCalculatorDataSO* _dataSO = nullptr;
};

}  // namespace MiniModule::TaskTimeCalculator
