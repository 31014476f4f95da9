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
//    "EmployeeDataSO": {"HiringCost": [0, 100, 400, 2000, 6000, 15000, 30000, 60000, 90000]},
//    "TaskTimeCalculatorDataSO": {"TimeIncrease_percentage": [0, 10, 20, 50]},
//    "OfficeCatalog": {"Prices": [50, 150, 300, 300, 700, ...]}}
//
// `OfficeCatalog.Prices` is the price of every office upgrade, furniture and
// lifts alike, by its flag in Profile::OfficeUpgradeBought (28 of them).
// A data set or field left out keeps its built-in value; names that match
// nothing are passed over. Integer fields take whole numbers in the 32-bit
// range, real fields any number, a task's Color the number of a TaskColor, and
// every task lists all five of its fields. A table replaces the built-in one
// whole, so it lists every entry the rules index (BalanceCheck: a time for
// each of the 9 employee levels and 7 task levels, a price for each level,
// desk and office upgrade, ...), each in its range.
//
// The file is taken whole or not at all: text that is not JSON, any value of
// the wrong type, or a table short or out of range gives one error log line
// naming the table and the fault, and the built-in balance for every data
// set, so play never mixes two balances.
class BalanceFile {
 public:
  static BalanceData Read(std::string_view text, engine::Log& log);
};
