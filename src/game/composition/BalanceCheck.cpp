#include "game/composition/BalanceCheck.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/domain/EmployeeType.h"
#include "game/storage/ProfileSanitizer.h"
#include "game/tasks/DragTaskEvent.h"

namespace {

// The indices play can reach: employee levels 0 to 8, task levels 0 to 6 (one
// per colour, as task generation draws them), morale levels 0 to 5, and one
// hire cost per employee type (a desk asks the price of its employee's type).
constexpr std::size_t kEmployeeLevels = ProfileSanitizer::MaxEmployeeLevel + 1;
constexpr std::size_t kTaskLevels = static_cast<std::size_t>(TaskColor::Black) + 1;
constexpr std::size_t kMoraleLevels = ProfileSanitizer::MaxMoralLevel + 1;
constexpr std::size_t kHires = static_cast<std::size_t>(EmployeeType::S) + 1;
// The highest morale at which an employee still takes a task.
constexpr std::int32_t kWorkingMorale = static_cast<std::int32_t>(DragTaskEvent::RefusingMorale) - 1;
// The largest income a task may pay: truncated to whole coins it must fit the
// 32-bit coins, with room to spare for the rest of the balance.
constexpr std::int32_t kMaxTaskIncome = 1'000'000'000;

class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

void Require(bool holds, const std::string& what) {
  if (!holds) throw Fault(what);
}

template <typename T>
void RequireLength(const std::vector<T>& table, std::size_t length, const std::string& path, const char* per) {
  Require(table.size() == length, path + " must hold " + std::to_string(length) + " entries, one " + per + ", not " +
                                      std::to_string(table.size()));
}

void RequireAtLeastZero(std::span<const std::int32_t> table, const std::string& path, const char* what) {
  for (std::size_t i = 0; i < table.size(); ++i)
    Require(table[i] >= 0, Index(path, i) + " is " + std::to_string(table[i]) + ": " + what + " must be 0 or more");
}

void CheckTaskTimes(const BalanceData& balance) {
  const auto& times = balance.taskTimes;
  const std::string rows = "TaskTimeCalculatorDataSO.TaskTimesByEmployeeLevel";
  RequireLength(times.TaskTimesByEmployeeLevel(), kEmployeeLevels, rows, "per employee level");
  for (std::size_t e = 0; e < kEmployeeLevels; ++e)
    RequireLength(times.TaskTimesByEmployeeLevel()[e].TaskLevel, kTaskLevels, Index(rows, e) + ".TaskLevel",
                  "per task level");

  const std::int32_t most = times.MaxTimeIncreaseMorale();
  Require(most >= kWorkingMorale && most < static_cast<std::int32_t>(kMoraleLevels),
          "TaskTimeCalculatorDataSO.MaxTimeIncreaseMorale is " + std::to_string(most) + ": it must be from " +
              std::to_string(kWorkingMorale) + " (the worst morale that still takes a task) to " +
              std::to_string(kMoraleLevels - 1));
  const std::string percentages = "TaskTimeCalculatorDataSO.TimeIncrease_percentage";
  RequireLength(times.TimeIncrease_percentage(), static_cast<std::size_t>(most) + 1, percentages,
                "per morale level up to MaxTimeIncreaseMorale");
  RequireAtLeastZero(times.TimeIncrease_percentage(), percentages, "an extra work time");

  // Only the times an employee can be given are checked: a Black task is
  // never handed to an employee below its level, so those cells may hold
  // anything (the built-in table keeps -1 there).
  for (const Task& task : balance.taskGeneration.AllTasksBaseData()) {
    const std::int32_t first = task.Color == TaskColor::Black ? DragTaskEvent::BlackTaskLevel : 0;
    for (std::size_t e = static_cast<std::size_t>(first); e < kEmployeeLevels; ++e) {
      const std::int32_t time = times.TaskTimesByEmployeeLevel()[e].TaskLevel[static_cast<std::size_t>(task.Level)];
      Require(time >= 0, Index(Index(rows, e) + ".TaskLevel", static_cast<std::size_t>(task.Level)) + " is " +
                             std::to_string(time) + ": an employee of that level can be given the " +
                             TaskColorName(task.Color) + " task, whose time must be 0 or more");
    }
  }
}

void CheckBaseTasks(const BalanceData& balance) {
  const std::string path = "TaskGenerationManagerDataSO.AllTasksBaseData";
  const auto& tasks = balance.taskGeneration.AllTasksBaseData();
  RequireLength(tasks, kTaskLevels, path, "per task level");
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    const Task& task = tasks[i];
    const std::string p = Index(path, i);
    Require(task.Level >= 0 && static_cast<std::size_t>(task.Level) < kTaskLevels,
            p + ".Level is " + std::to_string(task.Level) + ": it must be a task level, 0 to " +
                std::to_string(kTaskLevels - 1));
    Require(std::isfinite(task.BaseTime) && task.BaseTime >= 0.0f, p + ".BaseTime must be 0 or more");
    Require(std::isfinite(task.MinIncome) && task.MinIncome >= 0.0f && task.MinIncome <= task.MaxIncome &&
                task.MaxIncome <= static_cast<float>(kMaxTaskIncome),
            p + ": MinIncome and MaxIncome must run from 0 to at most " + std::to_string(kMaxTaskIncome) +
                ", MinIncome first");
  }
}

void CheckIncomeTable(const BalanceData& balance) {
  const auto& incomes = balance.taskIncomes;
  const std::int32_t special = incomes.SpecialTaskLevel();
  Require(special >= 0 && static_cast<std::size_t>(special) < kTaskLevels,
          "TaskDataSO.SpecialTaskLevel is " + std::to_string(special) + ": it must be a task level, 0 to " +
              std::to_string(kTaskLevels - 1));
  RequireLength(incomes.Incomes(), kTaskLevels, "TaskDataSO.Incomes", "per task level");
  // The special level's entry is never returned: its income is drawn.
  for (std::size_t i = 0; i < kTaskLevels; ++i)
    Require(i == static_cast<std::size_t>(special) || incomes.Incomes()[i] >= 0,
            Index("TaskDataSO.Incomes", i) + " is " + std::to_string(incomes.Incomes()[i]) +
                ": an income must be 0 or more");
  Require(!incomes.IncomesForLevel5().empty(), "TaskDataSO.IncomesForLevel5 must hold at least one income");
  RequireAtLeastZero(incomes.IncomesForLevel5(), "TaskDataSO.IncomesForLevel5", "an income");
}

void CheckMoraleAndTicks(const BalanceData& balance) {
  const std::string sections = "MoraleTimerSectionCalculatorDataSO.TimerSections";
  RequireLength(balance.moraleSections.TimerSections(), kMoraleLevels, sections, "per morale level");
  RequireAtLeastZero(balance.moraleSections.TimerSections(), sections, "a morale section");

  // A tick of no time (or none at all) would never finish a task.
  const float tick = balance.workTicks.WorkTick_Seconds();
  Require(std::isfinite(tick) && tick > 0.0f, "EmployeeTaskManagerDataSO.WorkTick_Seconds must be more than 0");
  const float faster = balance.workTicks.WorkFasterTick_Seconds();
  Require(std::isfinite(faster) && faster >= 0.0f,
          "EmployeeTaskManagerDataSO.WorkFasterTick_Seconds must be 0 or more");
}

void CheckPrices(const BalanceData& balance) {
  const auto& employees = balance.employees;
  RequireLength(employees.Pay(), kEmployeeLevels, "EmployeeDataSO.Pay", "per employee level");
  RequireAtLeastZero(employees.Pay(), "EmployeeDataSO.Pay", "a pay");
  RequireLength(employees.UpgradeCost(), kEmployeeLevels, "EmployeeDataSO.UpgradeCost", "per employee level");
  RequireAtLeastZero(employees.UpgradeCost(), "EmployeeDataSO.UpgradeCost", "a price");
  RequireLength(employees.HiringCost(), kHires, "EmployeeDataSO.HiringCost", "per employee type");
  RequireAtLeastZero(employees.HiringCost(), "EmployeeDataSO.HiringCost", "a price");
  // No rule of play reads the office's own cost table (the furniture carries
  // its prices), so only its values are held to a price's range.
  RequireAtLeastZero(balance.office.UpgradeCosts(), "OfficeDataSO.UpgradeCosts", "a price");
  RequireAtLeastZero(balance.officePrices, "OfficeCatalog.Prices", "a price");
}

}  // namespace

std::optional<std::string> BalanceCheck::FirstFault(const BalanceData& balance) {
  try {
    // The base tasks first: the time table is checked at their levels.
    CheckBaseTasks(balance);
    CheckTaskTimes(balance);
    CheckIncomeTable(balance);
    CheckMoraleAndTicks(balance);
    CheckPrices(balance);
  } catch (const Fault& fault) {
    return fault.what();
  }
  return std::nullopt;
}
