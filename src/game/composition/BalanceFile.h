#pragma once
#include <string_view>

#include "game/composition/BalanceData.h"

namespace engine {
class Log;
}

// Reads authored balance values. The text is one JSON object with an object
// per data set, keyed by the data set's class name, whose members are that
// data set's fields by name:
//
//   {"OfficeDataSO": {"UpgradeCosts": [0, 50, 150]},
//    "EmployeeTaskManagerDataSO": {"WorkTick_Seconds": 0.25},
//    "TaskTimeCalculatorDataSO": {"TaskTimesByEmployeeLevel": [{"TaskLevel": [24, 34]}]},
//    "TaskGenerationManagerDataSO": {"AllTasksBaseData":
//        [{"Level": 0, "BaseTime": 24, "Color": 0, "MinIncome": 20, "MaxIncome": 20}]}}
//
// A data set or field left out keeps its built-in value; names that match
// nothing are passed over. Integer fields take whole numbers in the 32-bit
// range, real fields any number, a task's Color the number of a TaskColor, and
// every task lists all five of its fields.
//
// The file is taken whole or not at all: text that is not JSON, or any value
// of the wrong type, gives one error log line naming the fault and the
// built-in balance for every data set, so play never mixes two balances.
class BalanceFile {
 public:
  static BalanceData Read(std::string_view text, engine::Log& log);
};
