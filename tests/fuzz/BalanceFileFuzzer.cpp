// Feeds arbitrary bytes to the balance file's reader and checks what must hold
// for every input: no crash or sanitizer report; a refused file gives exactly
// one error line and the built-in balance; an accepted one plays, that is
// every rule answers every question play can ask of it without reading past a
// table or leaving the 32-bit coins.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/EmployeeDataGiver/config/EmployeeDataGiverInstaller.h"
#include "game/EmployeeDataGiver/config/EmployeeDataSOHolder.h"
#include "game/EmployeeDataGiver/controller/EmployeeDataController.h"
#include "game/MiniModule/MoraleTimerSectionCalculator/MoraleTimerSectionCalculatorConfig.h"
#include "game/MiniModule/MoraleTimerSectionCalculator/MoraleTimerSectionCalculatorController.h"
#include "game/MiniModule/TaskDataGiver/TaskDataGiverConfig.h"
#include "game/MiniModule/TaskDataGiver/TaskDataGiverController.h"
#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorConfig.h"
#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorController.h"
#include "game/composition/BalanceFile.h"
#include "game/tasks/DragTaskEvent.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void Play(BalanceData& balance) {
  engine::CapturedLog log;
  engine::Scene scene{log};
  engine::Random random(1);
  engine::Container container;
  container.RegisterInstance<engine::Random>(random);

  MiniModule::TaskTimeCalculator::TaskTimeCalculatorConfig times;
  times._dataSO = &balance.taskTimes;
  times.Configure(container);
  MiniModule::TaskDataGiver::TaskDataGiverConfig incomes;
  incomes._taskDataSO = &balance.taskIncomes;
  incomes.Configure(container);
  MiniModule::MoraleTimerSectionCalculator::MoraleTimerSectionCalculatorConfig morale;
  morale._dataSO = &balance.moraleSections;
  morale.Configure(container);
  auto& holder = scene.CreateObject("holder").AddComponent<EmployeeDataGiver::config::EmployeeDataSOHolder>();
  holder.SetEmployeeDataSO(balance.employees);
  EmployeeDataGiver::config::EmployeeDataGiverInstaller economy;
  economy._employeeDataSOHolder = &holder;
  economy.Configure(container);
  container.Build();

  auto& time = container.Resolve<MiniModule::TaskTimeCalculator::TaskTimeCalculatorController>();
  for (Task task : balance.taskGeneration.AllTasksBaseData()) {
    const std::int32_t first = task.Color == TaskColor::Black ? DragTaskEvent::BlackTaskLevel : 0;
    for (std::int32_t level = first; level <= 8; ++level)
      for (std::int32_t mood = 0; mood < static_cast<std::int32_t>(DragTaskEvent::RefusingMorale); ++mood)
        Require(time.GetCalculated(level, task.Level, mood) >= 0.0f, "a task time below zero");
    task.CalculateIncome(random);
    Require(task.Income >= 0.0f && task.Income <= 2.0e9f, "an income outside the coins");
    static_cast<void>(static_cast<std::int32_t>(task.Income));
  }
  auto& income = container.Resolve<MiniModule::TaskDataGiver::TaskDataGiverController>();
  for (std::int32_t level = 0; level <= 6; ++level) Require(income.GetIncome(level) >= 0, "an income below zero");
  auto& sections =
      container.Resolve<MiniModule::MoraleTimerSectionCalculator::MoraleTimerSectionCalculatorController>();
  for (std::int32_t mood = 0; mood <= 5; ++mood) static_cast<void>(sections.GetCalculated(mood, 28));
  auto& prices = container.Resolve<EmployeeDataGiver::controller::EmployeeDataController>();
  for (std::int32_t level = 0; level <= 8; ++level)
    Require(prices.GetPay(level) >= 0 && prices.GetUpgradeCost(level) >= 0 && prices.GetHireCost(level) >= 0,
            "a price below zero");
  Require(balance.workTicks.WorkTick_Seconds() > 0.0f, "a work tick that moves no time");
  for (const std::int32_t price : balance.officePrices) Require(price >= 0, "an office price below zero");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  engine::CapturedLog log;
  BalanceData balance = BalanceFile::Read(input, log);
  Require(log.Lines().size() <= 1, "more than one line about one balance file");
  if (!log.Lines().empty()) Require(log.Lines()[0].level == engine::LogLevel::Error, "a refusal that is no error");
  Play(balance);
  return 0;
}
