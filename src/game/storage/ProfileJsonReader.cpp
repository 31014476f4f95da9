#include "game/storage/ProfileJsonReader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "engine/LocalClock.h"
#include "game/storage/JsonTreeParser.h"
#include "game/storage/SaveMemberTable.h"

namespace {

// The member a key names: by exact name first, else by name ignoring case.
template <typename Member, std::size_t Count>
const SaveMember<Member>* FindMember(const SaveMember<Member> (&members)[Count], std::string_view key) {
  for (const SaveMember<Member>& member : members)
    if (member.key == key) return &member;
  for (const SaveMember<Member>& member : members)
    if (EqualIgnoringCase(member.key, key)) return &member;
  return nullptr;
}

bool ReadValue(const JsonNode& node, std::int32_t& value, const engine::LocalClock&) {
  if (node.kind != JsonNode::Kind::Integer) return false;
  constexpr auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  if (node.magnitude > limit + (node.negative ? 1 : 0)) return false;
  // Negate in 64 bits: the magnitude of INT32_MIN does not fit 32.
  const auto magnitude = static_cast<std::int64_t>(node.magnitude);
  value = static_cast<std::int32_t>(node.negative ? -magnitude : magnitude);
  return true;
}

bool ReadValue(const JsonNode& node, float& value, const engine::LocalClock&) {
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

template <typename Enumeration>
requires std::is_enum_v<Enumeration>
bool ReadValue(const JsonNode& node, Enumeration& value, const engine::LocalClock& clock) {
  std::int32_t number = 0;
  if (!ReadValue(node, number, clock)) return false;
  value = static_cast<Enumeration>(number);
  return true;
}

bool ReadValue(const JsonNode& node, bool& value, const engine::LocalClock&) {
  if (node.kind != JsonNode::Kind::Boolean) return false;
  value = node.boolean;
  return true;
}

bool ReadValue(const JsonNode& node, engine::DateTime& value, const engine::LocalClock& clock) {
  if (node.kind != JsonNode::Kind::String) return false;
  const std::optional<engine::DateTime> parsed = engine::DateTime::Parse(node.text, clock);
  if (!parsed) return false;
  value = *parsed;
  return true;
}

bool ReadValue(const JsonNode& node, std::vector<bool>& value, const engine::LocalClock&) {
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

template <typename Record, typename Member, std::size_t Count>
bool ReadObject(const JsonNode& node, Record& record, const SaveMember<Member> (&members)[Count],
                const engine::LocalClock& clock);

bool ReadValue(const JsonNode& node, std::vector<std::shared_ptr<Employee>>& value, const engine::LocalClock& clock) {
  if (node.kind == JsonNode::Kind::Null) {
    value.clear();
    return true;
  }
  if (node.kind != JsonNode::Kind::Array) return false;
  std::vector<std::shared_ptr<Employee>> employees;
  employees.reserve(node.children.size());
  for (const JsonNode& element : node.children) {
    auto employee = std::make_shared<Employee>();
    if (element.kind != JsonNode::Kind::Null && !ReadObject(element, *employee, SaveMemberTable::employee, clock))
      return false;
    employees.push_back(std::move(employee));
  }
  value = std::move(employees);
  return true;
}

bool ReadValue(const JsonNode& node, std::shared_ptr<Task>& value, const engine::LocalClock& clock) {
  if (node.kind == JsonNode::Kind::Null) {
    value.reset();
    return true;
  }
  // A task has no parameterless constructor: it starts from the values a
  // document without its keys would give.
  auto task = std::make_shared<Task>(0, 0.0f, TaskColor{}, 0.0f, 0.0f);
  if (!ReadObject(node, *task, SaveMemberTable::task, clock)) return false;
  value = std::move(task);
  return true;
}

template <typename Record, typename Member, std::size_t Count>
bool ReadObject(const JsonNode& node, Record& record, const SaveMember<Member> (&members)[Count],
                const engine::LocalClock& clock) {
  if (node.kind != JsonNode::Kind::Object) return false;
  for (std::size_t i = 0; i < node.keys.size(); ++i) {
    const SaveMember<Member>* member = FindMember(members, node.keys[i]);
    if (!member || member->readBack == ReadBack::No) continue;  // a read-only key's value is not looked at
    const JsonNode& value = node.children[i];
    const bool read = std::visit([&](auto field) { return ReadValue(value, record.*field, clock); }, member->member);
    if (!read) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<Profile> ProfileJsonReader::Read(std::string_view text, const engine::LocalClock& clock) {
  if (text.size() > MaxDocumentBytes) return nullptr;
  const std::optional<JsonNode> document = JsonTreeParser::Parse(text);
  if (!document) return nullptr;
  auto profile = std::make_unique<Profile>();
  if (!ReadObject(*document, *profile, SaveMemberTable::profile, clock)) return nullptr;
  return profile;
}
