#include "game/storage/ProfileJsonReader.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <span>
#include <variant>

#include "engine/LocalClock.h"
#include "game/storage/JsonTreeParser.h"

namespace {

// One key of a record: the member it fills, or std::monostate for a
// read-only property whose value is skipped.
template <typename Field>
struct Member {
  std::string_view name;
  Field field;
};

using ProfileField = std::variant<std::monostate, std::int32_t Profile::*, bool Profile::*, std::vector<bool> Profile::*,
                                  std::vector<std::shared_ptr<Employee>> Profile::*, engine::DateTime Profile::*>;
using EmployeeField = std::variant<std::monostate, std::int32_t Employee::*, bool Employee::*,
                                   std::shared_ptr<Task> Employee::*>;

// A task is built through its constructor, so its values are gathered first.
struct TaskValues {
  std::int32_t level = 0;
  float baseTime = 0.0f;
  std::int32_t color = 0;
  float minIncome = 0.0f;
  float maxIncome = 0.0f;
  float remainingTime = 0.0f;
  float income = 0.0f;
};
using TaskField = std::variant<std::monostate, std::int32_t TaskValues::*, float TaskValues::*>;

constexpr std::array<Member<TaskField>, 7> TaskMembers = {{
    {"Level", &TaskValues::level},
    {"BaseTime", &TaskValues::baseTime},
    {"Color", &TaskValues::color},
    {"MinIncome", &TaskValues::minIncome},
    {"MaxIncome", &TaskValues::maxIncome},
    {"RemainingTime", &TaskValues::remainingTime},
    {"Income", &TaskValues::income},
}};

struct Context {
  const engine::LocalClock& clock;
  std::span<const Member<EmployeeField>> employeeMembers;
};

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The member a key names: by exact name first, else by name ignoring case.
template <typename Field>
const Member<Field>* FindMember(std::span<const Member<Field>> members, std::string_view key) {
  for (const Member<Field>& member : members)
    if (member.name == key) return &member;
  for (const Member<Field>& member : members)
    if (EqualIgnoringCase(member.name, key)) return &member;
  return nullptr;
}

bool ReadValue(const JsonNode& node, std::int32_t& value, const Context&) {
  if (node.kind != JsonNode::Kind::Integer) return false;
  constexpr auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  if (node.magnitude > limit + (node.negative ? 1 : 0)) return false;
  // Negate in 64 bits: the magnitude of INT32_MIN does not fit 32.
  const auto magnitude = static_cast<std::int64_t>(node.magnitude);
  value = static_cast<std::int32_t>(node.negative ? -magnitude : magnitude);
  return true;
}

bool ReadValue(const JsonNode& node, float& value, const Context&) {
  if (node.kind == JsonNode::Kind::Integer) {
    // An integer converts with one correct rounding, as its text would.
    const auto magnitude = static_cast<float>(node.magnitude);
    value = node.negative ? -magnitude : magnitude;
    return true;
  }
  if (node.kind != JsonNode::Kind::Real) return false;
  // Straight from the text to 32 bits: going through a double first would
  // round twice and could land one step off. The parser already wrote the
  // text with this locale's decimal point.
  const float parsed = std::strtof(node.text.c_str(), nullptr);
  if (std::isinf(parsed)) return false;  // too large for a 32-bit float
  value = parsed;
  return true;
}

bool ReadValue(const JsonNode& node, bool& value, const Context&) {
  if (node.kind != JsonNode::Kind::Boolean) return false;
  value = node.boolean;
  return true;
}

bool ReadValue(const JsonNode& node, engine::DateTime& value, const Context& context) {
  if (node.kind != JsonNode::Kind::String) return false;
  const std::optional<engine::DateTime> parsed = engine::DateTime::Parse(node.text, context.clock);
  if (!parsed) return false;
  value = *parsed;
  return true;
}

bool ReadValue(const JsonNode& node, std::vector<bool>& value, const Context&) {
  if (node.kind == JsonNode::Kind::Null) {
    value.clear();
    return true;
  }
  if (node.kind != JsonNode::Kind::Array) return false;
  std::vector<bool> flags;
  flags.reserve(node.children.size());
  for (const JsonNode& element : node.children) {
    if (element.kind != JsonNode::Kind::Boolean) return false;
    flags.push_back(element.boolean);
  }
  value = std::move(flags);
  return true;
}

template <typename Record, typename Field>
bool ReadObject(const JsonNode& node, Record& record, std::span<const Member<Field>> members, const Context& context);

bool ReadValue(const JsonNode& node, std::vector<std::shared_ptr<Employee>>& value, const Context& context) {
  if (node.kind == JsonNode::Kind::Null) {
    value.clear();
    return true;
  }
  if (node.kind != JsonNode::Kind::Array) return false;
  std::vector<std::shared_ptr<Employee>> employees;
  employees.reserve(node.children.size());
  for (const JsonNode& element : node.children) {
    auto employee = std::make_shared<Employee>();
    if (element.kind != JsonNode::Kind::Null && !ReadObject(element, *employee, context.employeeMembers, context))
      return false;
    employees.push_back(std::move(employee));
  }
  value = std::move(employees);
  return true;
}

bool ReadValue(const JsonNode& node, std::shared_ptr<Task>& value, const Context& context) {
  if (node.kind == JsonNode::Kind::Null) {
    value.reset();
    return true;
  }
  TaskValues values;
  if (!ReadObject(node, values, std::span<const Member<TaskField>>(TaskMembers), context)) return false;
  value = std::make_shared<Task>(values.level, values.baseTime, static_cast<TaskColor>(values.color), values.minIncome,
                                 values.maxIncome);
  value->RemainingTime = values.remainingTime;
  value->Income = values.income;
  return true;
}

template <typename Record>
bool Apply(const JsonNode&, Record&, std::monostate, const Context&) {
  return true;  // a read-only property: its value is not looked at
}

template <typename Record, typename T>
bool Apply(const JsonNode& node, Record& record, T Record::*field, const Context& context) {
  return ReadValue(node, record.*field, context);
}

template <typename Record, typename Field>
bool ReadObject(const JsonNode& node, Record& record, std::span<const Member<Field>> members, const Context& context) {
  if (node.kind != JsonNode::Kind::Object) return false;
  for (std::size_t i = 0; i < node.keys.size(); ++i) {
    const Member<Field>* member = FindMember(members, node.keys[i]);
    if (!member) continue;
    const JsonNode& value = node.children[i];
    const bool read =
        std::visit([&](auto field) { return Apply(value, record, field, context); }, member->field);
    if (!read) return false;
  }
  return true;
}

}  // namespace

struct ProfileJsonReader::MemberTables {
  static constexpr std::array<Member<ProfileField>, 27> profile = {{
      {"_coin", &Profile::_coin},
      {"_currentLevel", &Profile::_currentLevel},
      {"_officeLevel", &Profile::_officeLevel},
      {"_officeFloor", &Profile::_officeFloor},
      {"_totalIncomeInLastPlay", &Profile::_totalIncomeInLastPlay},
      {"_totalTaskDone", &Profile::_totalTaskDone},
      {"_officeUpgradeBought", &Profile::_officeUpgradeBought},
      {"_isTutorialDone", &Profile::_isTutorialDone},
      {"_employees", &Profile::_employees},
      {"currentTileCount", &Profile::currentTileCount},
      {"_SFX", &Profile::_SFX},
      {"_music", &Profile::_music},
      {"_lastTimeInGame", &Profile::_lastTimeInGame},
      {"TotalIncomeInLastPlay", std::monostate{}},
      {"TotalTaskDone", std::monostate{}},
      {"IsTutorialDone", std::monostate{}},
      {"Coin", std::monostate{}},
      {"OfficeLevel", std::monostate{}},
      {"OfficeFloor", std::monostate{}},
      {"OfficeUpgradeBought", std::monostate{}},
      {"CurrentLevel", std::monostate{}},
      {"IsScrolling", &Profile::IsScrolling},
      {"IsMovingTask", &Profile::IsMovingTask},
      {"Employees", std::monostate{}},
      {"SFX", std::monostate{}},
      {"Music", std::monostate{}},
      {"LastTimeInGame", std::monostate{}},
  }};
  static constexpr std::array<Member<EmployeeField>, 15> employee = {{
      {"_level", &Employee::_level},
      {"_moralLevel", &Employee::_moralLevel},
      {"_taskDoneForDance", &Employee::_taskDoneForDance},
      {"_totalTaskDone", &Employee::_totalTaskDone},
      {"_isHired", &Employee::_isHired},
      {"Level", std::monostate{}},
      // Morale state and grade come from the desk slot, not from the save.
      {"MoraleState", std::monostate{}},
      {"Type", std::monostate{}},
      {"taskDoing", &Employee::taskDoing},
      {"SpentTimeInCurrentMorale", &Employee::SpentTimeInCurrentMorale},
      {"Reward", &Employee::Reward},
      {"MoralLevel", std::monostate{}},
      {"IsHired", std::monostate{}},
      {"TaskDoneForDance", std::monostate{}},
      {"TotalTaskDone", std::monostate{}},
  }};
};

std::unique_ptr<Profile> ProfileJsonReader::Read(std::string_view text, const engine::LocalClock& clock) {
  if (text.size() > MaxDocumentBytes) return nullptr;
  const std::optional<JsonNode> document = JsonTreeParser::Parse(text);
  if (!document) return nullptr;
  auto profile = std::make_unique<Profile>();
  const Context context{clock, MemberTables::employee};
  if (!ReadObject(*document, *profile, std::span<const Member<ProfileField>>(MemberTables::profile), context))
    return nullptr;
  return profile;
}
