#include "game/storage/ProfileJsonWriter.h"

#include <charconv>
#include <cstdint>
#include <type_traits>

#include "game/storage/FloatText.h"
#include "game/storage/SaveMemberTable.h"

namespace {

// Appends records as JSON objects by their member tables. Keys are our own
// constants and need no escaping.
class DocumentText {
 public:
  explicit DocumentText(std::string& out) : _out(out) {}

  template <typename Record, typename Member, std::size_t Count>
  void Object(const Record& record, const SaveMember<Member> (&members)[Count]) {
    _out += '{';
    for (const SaveMember<Member>& member : members) {
      if (&member != members) _out += ',';
      _out += '"';
      _out += member.key;
      _out += "\":";
      std::visit([&](auto field) { Value(record.*field); }, member.member);
    }
    _out += '}';
  }

 private:
  void Value(std::int32_t value) {
    char digits[16];
    _out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }
  void Value(bool value) { _out += value ? "true" : "false"; }
  void Value(float value) { AppendFloatText(_out, value); }
  template <typename Enumeration>
  requires std::is_enum_v<Enumeration>
  void Value(Enumeration value) { Value(static_cast<std::int32_t>(value)); }
  void Value(const engine::DateTime& value) {
    _out += '"';
    _out += value.ToText();
    _out += '"';
  }
  void Value(const std::vector<bool>& flags) {
    _out += '[';
    for (std::size_t i = 0; i < flags.size(); ++i) {
      if (i != 0) _out += ',';
      Value(static_cast<bool>(flags[i]));
    }
    _out += ']';
  }
  void Value(const std::shared_ptr<Task>& task) {
    if (task)
      Object(*task, SaveMemberTable::task);
    else
      _out += "null";
  }
  // The employees are stored twice, under both names: their text is made once.
  void Value(const std::vector<std::shared_ptr<Employee>>& employees) {
    if (_employeesWritten != &employees) {
      _employeesWritten = &employees;
      _employees.clear();
      _employees.reserve(512 + 512 * employees.size());
      DocumentText array(_employees);
      _employees += '[';
      for (std::size_t i = 0; i < employees.size(); ++i) {
        if (i != 0) _employees += ',';
        if (employees[i])
          array.Object(*employees[i], SaveMemberTable::employee);
        else
          _employees += "null";
      }
      _employees += ']';
    }
    _out += _employees;
  }

  std::string& _out;
  const std::vector<std::shared_ptr<Employee>>* _employeesWritten = nullptr;
  std::string _employees;
};

}  // namespace

std::string ProfileJsonWriter::Write(const Profile& profile) {
  std::string out;
  out.reserve(1024 + 1024 * profile.Employees().size());
  DocumentText(out).Object(profile, SaveMemberTable::profile);
  return out;
}
