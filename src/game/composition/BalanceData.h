#pragma once
#include "game/EmployeeDataGiver/config/EmployeeDataSO.h"
#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerDataSO.h"
#include "game/MiniModule/MoraleTimerSectionCalculator/MoraleTimerSectionCalculatorDataSO.h"
#include "game/MiniModule/OfficeDataGiver/OfficeDataSO.h"
#include "game/MiniModule/TaskDataGiver/TaskDataSO.h"
#include "game/MiniModule/TaskGenerationManager/TaskGenerationManagerDataSO.h"
#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorDataSO.h"
#include "game/office/OfficeCatalog.h"

// The game's balance: one of each data set, and the prices of the office's
// upgrades. The scene owns one for as long as it lives, hands the data sets
// to the composition root and sells the upgrades at its prices; a fresh one
// holds the built-in balance.
struct BalanceData {
  MiniModule::TaskTimeCalculator::TaskTimeCalculatorDataSO taskTimes;
  MiniModule::TaskGenerationManager::TaskGenerationManagerDataSO taskGeneration;
  MiniModule::TaskDataGiver::TaskDataSO taskIncomes;
  MiniModule::OfficeDataGiver::OfficeDataSO office;
  MiniModule::MoraleTimerSectionCalculator::MoraleTimerSectionCalculatorDataSO moraleSections;
  MiniModule::EmployeeTaskManager::EmployeeTaskManagerDataSO workTicks;
  EmployeeDataGiver::config::EmployeeDataSO employees;
  OfficeCatalog::Prices officePrices = OfficeCatalog::BuiltInPrices();
};
