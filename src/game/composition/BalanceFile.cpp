#include "game/composition/BalanceFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "game/composition/BalanceCheck.h"

namespace {

// Reals are read straight into 32-bit floats, as the data sets keep them.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

using MiniModule::TaskTimeCalculator::TaskTimesByTaskLevel;

// A fault in the file; it never leaves this file.
class BalanceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The parser stores non-negative integers as unsigned and negative ones as signed, so each kind
// has its own range test. The signed branch must exclude unsigned values: 18446744073709551615
// read as signed would turn into -1 and pass. Reals are refused, even 5.0.
std::int32_t ToInt(const Json& value, const std::string& path) {
  constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
  if (value.is_number_unsigned() && value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high))
    return static_cast<std::int32_t>(value.get<std::uint64_t>());
  if (value.is_number_integer() && !value.is_number_unsigned() && value.get<std::int64_t>() >= low &&
      value.get<std::int64_t>() <= high)
    return static_cast<std::int32_t>(value.get<std::int64_t>());
  throw BalanceError(path + " must be a whole number in the 32-bit range");
}

// Whole numbers count as numbers too, so 24 is accepted and becomes 24.0.
float ToFloat(const Json& value, const std::string& path) {
  if (!value.is_number()) throw BalanceError(path + " must be a number");
  return value.get<float>();
}

std::vector<std::int32_t> ToIntArray(const Json& value, const std::string& path) {
  if (!value.is_array()) throw BalanceError(path + " must be an array of whole numbers");
  std::vector<std::int32_t> numbers;
  for (std::size_t i = 0; i < value.size(); ++i)
    numbers.push_back(ToInt(value[i], path + "[" + std::to_string(i) + "]"));
  return numbers;
}

// For members that must be present: unlike DataSetFields::Get, a missing name is an error here,
// because a new row or task has no built-in value to fall back on. The reference returned points
// into the parsed document.
const Json& Member(const Json& object, const char* name, const std::string& path) {
  const auto it = object.find(name);
  if (it == object.end()) throw BalanceError(path + " must list " + name);
  return *it;
}

// One price per bought flag: a table of any other length is refused here,
// as the rules' other tables are by BalanceCheck.
OfficeCatalog::Prices ToOfficePrices(const Json& value, const std::string& path) {
  const std::vector<std::int32_t> numbers = ToIntArray(value, path);
  OfficeCatalog::Prices prices{};
  if (numbers.size() != prices.size())
    throw BalanceError(path + " must hold " + std::to_string(prices.size()) + " entries, one per office upgrade, not " +
                       std::to_string(numbers.size()));
  std::copy(numbers.begin(), numbers.end(), prices.begin());
  return prices;
}

// The rows replace the whole built-in table rather than merging with it; the position in the array
// is the employee level.
std::vector<TaskTimesByTaskLevel> ToTaskTimes(const Json& value, const std::string& path) {
  if (!value.is_array()) throw BalanceError(path + " must be an array of objects");
  std::vector<TaskTimesByTaskLevel> rows;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string rowPath = path + "[" + std::to_string(i) + "]";
    if (!value[i].is_object()) throw BalanceError(rowPath + " must be an object");
    rows.push_back({ToIntArray(Member(value[i], "TaskLevel", rowPath), rowPath + ".TaskLevel")});
  }
  return rows;
}

// Builds a full replacement for the base tasks. Generation picks a task by its position in this
// list, not by its Level field, so the two should agree.
std::vector<Task> ToTasks(const Json& value, const std::string& path) {
  if (!value.is_array()) throw BalanceError(path + " must be an array of objects");
  std::vector<Task> tasks;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string p = path + "[" + std::to_string(i) + "]";
    const Json& task = value[i];
    if (!task.is_object()) throw BalanceError(p + " must be an object");
    // Read ahead of the other fields so that the range is checked before the number is cast to a
    // TaskColor.
    const std::int32_t color = ToInt(Member(task, "Color", p), p + ".Color");
    if (color < static_cast<std::int32_t>(TaskColor::Green) || color > static_cast<std::int32_t>(TaskColor::Black))
      throw BalanceError(p + ".Color must be the number of a task colour, 0 to 6");
    tasks.emplace_back(ToInt(Member(task, "Level", p), p + ".Level"),
                       ToFloat(Member(task, "BaseTime", p), p + ".BaseTime"), static_cast<TaskColor>(color),
                       ToFloat(Member(task, "MinIncome", p), p + ".MinIncome"),
                       ToFloat(Member(task, "MaxIncome", p), p + ".MaxIncome"));
  }
  return tasks;
}

// The fields of one data set's object; a data set or field that the file
// leaves out gives the value it already has.
class DataSetFields {
 public:
  // A missing data set leaves _object null, which makes each Get return its fallback. A data set
  // that is present but not an object, null included, is a fault.
  DataSetFields(const Json& root, std::string dataSet) : _dataSet(std::move(dataSet)) {
    const auto it = root.find(_dataSet);
    if (it == root.end()) return;
    if (!it->is_object()) throw BalanceError(_dataSet + " must be an object");
    _object = &*it;
  }

  // Returns the converted member, or `current` when it is absent. The converter receives the full
  // path, for example EmployeeTaskManagerDataSO.WorkTick_Seconds. As `current` is taken by value,
  // the fallback is a copy and does not depend on the data set that is about to be replaced.
  template <typename T, typename Convert>
  T Get(const char* name, T current, Convert convert) const {
    if (!_object) return current;
    const auto it = _object->find(name);
    if (it == _object->end()) return current;
    return convert(*it, _dataSet + "." + name);
  }

 private:
  std::string _dataSet;
  // Points into the parsed root, which must outlive this object.
  const Json* _object = nullptr;
};

BalanceData ReadAll(const Json& root) {
  if (!root.is_object()) throw BalanceError("the text must be one JSON object");
  BalanceData data;

  const DataSetFields times(root, "TaskTimeCalculatorDataSO");
  const auto& t = data.taskTimes;
  data.taskTimes = {times.Get("TaskTimesByEmployeeLevel", t.TaskTimesByEmployeeLevel(), ToTaskTimes),
                    times.Get("TimeIncrease_percentage", t.TimeIncrease_percentage(), ToIntArray),
                    times.Get("MaxTimeIncreaseMorale", t.MaxTimeIncreaseMorale(), ToInt)};

  const DataSetFields generation(root, "TaskGenerationManagerDataSO");
  data.taskGeneration = MiniModule::TaskGenerationManager::TaskGenerationManagerDataSO(
      generation.Get("AllTasksBaseData", data.taskGeneration.AllTasksBaseData(), ToTasks));

  const DataSetFields incomes(root, "TaskDataSO");
  const auto& i = data.taskIncomes;
  data.taskIncomes = {incomes.Get("Incomes", i.Incomes(), ToIntArray),
                      incomes.Get("SpecialTaskLevel", i.SpecialTaskLevel(), ToInt),
                      incomes.Get("IncomesForLevel5", i.IncomesForLevel5(), ToIntArray)};

  const DataSetFields office(root, "OfficeDataSO");
  data.office =
      MiniModule::OfficeDataGiver::OfficeDataSO(office.Get("UpgradeCosts", data.office.UpgradeCosts(), ToIntArray));

  const DataSetFields morale(root, "MoraleTimerSectionCalculatorDataSO");
  const auto& m = data.moraleSections;
  data.moraleSections = {morale.Get("TimerSections", m.TimerSections(), ToIntArray),
                         morale.Get("OfficeLevelEffect_Seconds", m.OfficeLevelEffect_Seconds(), ToInt)};

  const DataSetFields ticks(root, "EmployeeTaskManagerDataSO");
  const auto& w = data.workTicks;
  data.workTicks = {ticks.Get("WorkTick_Seconds", w.WorkTick_Seconds(), ToFloat),
                    ticks.Get("WorkFasterTick_Seconds", w.WorkFasterTick_Seconds(), ToFloat)};

  const DataSetFields employees(root, "EmployeeDataSO");
  const auto& e = data.employees;
  data.employees = {employees.Get("Pay", e.Pay(), ToIntArray),
                    employees.Get("UpgradeCost", e.UpgradeCost(), ToIntArray),
                    employees.Get("HiringCost", e.HiringCost(), ToIntArray)};

  const DataSetFields catalog(root, "OfficeCatalog");
  data.officePrices = catalog.Get("Prices", data.officePrices, ToOfficePrices);
  if (const auto fault = BalanceCheck::FirstFault(data)) throw BalanceError(*fault);
  return data;
}

}  // namespace

// Exceptions stop here: callers always get a usable balance and learn of a fault through the log
// alone.
BalanceData BalanceFile::Read(std::string_view text, engine::Log& log) {
  try {
    return ReadAll(Json::parse(text));
  } catch (const std::exception& error) {
    // A parse error, a wrong type or a table the rules can't play: either
    // way the built-in balance is whole.
    log.Error(std::string("The balance file can't be read, the built-in balance is used: ") + error.what());
    // Built afresh, so nothing converted before the fault is carried over.
    return BalanceData{};
  }
}
