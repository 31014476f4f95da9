#include "game/storage/ProfileJsonWriter.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "game/domain/Profile.h"
#include "game/storage/FloatText.h"

namespace {

void AppendInteger(std::string& out, std::int32_t value) {
  char digits[16];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// Appends the members of one JSON object; keys are our own constants and
// need no escaping.
class ObjectText {
 public:
  explicit ObjectText(std::string& out) : _out(out) { _out += '{'; }
  ~ObjectText() { _out += '}'; }
  ObjectText(const ObjectText&) = delete;
  ObjectText& operator=(const ObjectText&) = delete;

  std::string& Key(std::string_view name) {
    if (!_first) _out += ',';
    _first = false;
    _out += '"';
    _out += name;
    _out += "\":";
    return _out;
  }
  void Integer(std::string_view name, std::int32_t value) { AppendInteger(Key(name), value); }
  void Boolean(std::string_view name, bool value) { Key(name) += value ? "true" : "false"; }
  void Real(std::string_view name, float value) { AppendFloatText(Key(name), value); }
  void Text(std::string_view name, const std::string& value) {
    std::string& out = Key(name);
    out += '"';
    out += value;
    out += '"';
  }

 private:
  std::string& _out;
  bool _first = true;
};

void AppendFlags(std::string& out, const std::vector<bool>& flags) {
  out += '[';
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (i != 0) out += ',';
    out += flags[i] ? "true" : "false";
  }
  out += ']';
}

void AppendTask(std::string& out, const Task& task) {
  ObjectText object(out);
  object.Integer("Level", task.Level);
  object.Real("BaseTime", task.BaseTime);
  object.Integer("Color", static_cast<std::int32_t>(task.Color));
  object.Real("MinIncome", task.MinIncome);
  object.Real("MaxIncome", task.MaxIncome);
  object.Real("RemainingTime", task.RemainingTime);
  object.Real("Income", task.Income);
}

void AppendEmployee(std::string& out, const Employee& employee) {
  ObjectText object(out);
  object.Integer("_level", employee.Level());
  object.Integer("_moralLevel", employee.MoralLevel());
  object.Integer("_taskDoneForDance", employee.TaskDoneForDance());
  object.Integer("_totalTaskDone", employee.TotalTaskDone());
  object.Boolean("_isHired", employee.IsHired());
  object.Integer("Level", employee.Level());
  object.Integer("MoraleState", static_cast<std::int32_t>(employee.MoraleState()));
  object.Integer("Type", static_cast<std::int32_t>(employee.Type()));
  std::string& task = object.Key("taskDoing");
  if (employee.taskDoing)
    AppendTask(task, *employee.taskDoing);
  else
    task += "null";
  object.Integer("SpentTimeInCurrentMorale", employee.SpentTimeInCurrentMorale);
  object.Integer("Reward", employee.Reward);
  object.Integer("MoralLevel", employee.MoralLevel());
  object.Boolean("IsHired", employee.IsHired());
  object.Integer("TaskDoneForDance", employee.TaskDoneForDance());
  object.Integer("TotalTaskDone", employee.TotalTaskDone());
}

void AppendEmployees(std::string& out, const std::vector<std::shared_ptr<Employee>>& employees) {
  out += '[';
  for (std::size_t i = 0; i < employees.size(); ++i) {
    if (i != 0) out += ',';
    if (employees[i])
      AppendEmployee(out, *employees[i]);
    else
      out += "null";
  }
  out += ']';
}

}  // namespace

std::string ProfileJsonWriter::Write(const Profile& profile) {
  std::string out;
  out.reserve(1024 + 1024 * profile.Employees().size());
  {
    ObjectText object(out);
    const std::string lastTime = profile.LastTimeInGame().ToText();
    // The employees are stored twice, under both names: write them once.
    std::string employees;
    employees.reserve(512 + 512 * profile.Employees().size());
    AppendEmployees(employees, profile.Employees());
    // The persisted fields, in declaration order.
    object.Integer("_coin", profile.Coin());
    object.Integer("_currentLevel", profile.CurrentLevel());
    object.Integer("_officeLevel", profile.OfficeLevel());
    object.Integer("_officeFloor", profile.OfficeFloor());
    object.Integer("_totalIncomeInLastPlay", profile.TotalIncomeInLastPlay());
    object.Integer("_totalTaskDone", profile.TotalTaskDone());
    AppendFlags(object.Key("_officeUpgradeBought"), profile.OfficeUpgradeBought());
    object.Boolean("_isTutorialDone", profile.IsTutorialDone());
    object.Key("_employees") += employees;
    object.Integer("currentTileCount", profile.currentTileCount);
    object.Boolean("_SFX", profile.SFX());
    object.Boolean("_music", profile.Music());
    object.Text("_lastTimeInGame", lastTime);
    // The readable properties, in declaration order.
    object.Integer("TotalIncomeInLastPlay", profile.TotalIncomeInLastPlay());
    object.Integer("TotalTaskDone", profile.TotalTaskDone());
    object.Boolean("IsTutorialDone", profile.IsTutorialDone());
    object.Integer("Coin", profile.Coin());
    object.Integer("OfficeLevel", profile.OfficeLevel());
    object.Integer("OfficeFloor", profile.OfficeFloor());
    AppendFlags(object.Key("OfficeUpgradeBought"), profile.OfficeUpgradeBought());
    object.Integer("CurrentLevel", profile.CurrentLevel());
    object.Boolean("IsScrolling", profile.IsScrolling);
    object.Boolean("IsMovingTask", profile.IsMovingTask);
    object.Key("Employees") += employees;
    object.Boolean("SFX", profile.SFX());
    object.Boolean("Music", profile.Music());
    object.Text("LastTimeInGame", lastTime);
  }
  return out;
}
