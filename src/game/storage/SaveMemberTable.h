#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/DateTime.h"
#include "game/domain/Profile.h"

// Whether loading fills the member from its key. A read-only property
// repeats a field's value for other readers of the document; the game's own
// reader skips its key without looking at the value.
enum class ReadBack : bool { No, Yes };

// One key of a record in the save document: the member whose value it holds
// and whether it is read back. The member's type decides the encoding, for
// the writer and the reader alike:
//   std::int32_t   a JSON integer; read back only without a fraction and
//                  within 32 bits
//   float          the shortest text that reads back to the same 32-bit
//                  float; read back from any number finite as a float
//   bool           true or false
//   an enumeration its integer value; any 32-bit integer reads back
//   DateTime       the save format's text; other text is refused
//   flags          an array of booleans, read back at its stored length
//   employees      an array of Employee objects; null reads as no employees,
//                  a null element as a default employee
//   a task         a Task object, or null for no task
// A value of another type makes the whole document unreadable.
template <typename Member>
struct SaveMember {
  std::string_view key;
  Member member;
  ReadBack readBack;
};

using ProfileMember = std::variant<std::int32_t Profile::*, bool Profile::*, std::vector<bool> Profile::*,
                                   std::vector<std::shared_ptr<Employee>> Profile::*, engine::DateTime Profile::*>;
using EmployeeMember = std::variant<std::int32_t Employee::*, bool Employee::*, EmployeeMoraleState Employee::*,
                                    EmployeeType Employee::*, std::shared_ptr<Task> Employee::*>;
using TaskMember = std::variant<std::int32_t Task::*, float Task::*, TaskColor Task::*>;

// The keys of each record in the order the document holds them, which never
// changes: earlier runs' documents must keep loading. The persisted fields
// come first in declaration order, then the readable properties, which
// repeat the fields' values. Adding a save member is one row here.
struct SaveMemberTable {
  static constexpr SaveMember<ProfileMember> profile[] = {
      {"_coin", &Profile::_coin, ReadBack::Yes},
      {"_currentLevel", &Profile::_currentLevel, ReadBack::Yes},
      {"_officeLevel", &Profile::_officeLevel, ReadBack::Yes},
      {"_officeFloor", &Profile::_officeFloor, ReadBack::Yes},
      {"_totalIncomeInLastPlay", &Profile::_totalIncomeInLastPlay, ReadBack::Yes},
      {"_totalTaskDone", &Profile::_totalTaskDone, ReadBack::Yes},
      {"_officeUpgradeBought", &Profile::_officeUpgradeBought, ReadBack::Yes},
      {"_isTutorialDone", &Profile::_isTutorialDone, ReadBack::Yes},
      {"_employees", &Profile::_employees, ReadBack::Yes},
      {"currentTileCount", &Profile::currentTileCount, ReadBack::Yes},
      {"_SFX", &Profile::_SFX, ReadBack::Yes},
      {"_music", &Profile::_music, ReadBack::Yes},
      {"_lastTimeInGame", &Profile::_lastTimeInGame, ReadBack::Yes},
      {"TotalIncomeInLastPlay", &Profile::_totalIncomeInLastPlay, ReadBack::No},
      {"TotalTaskDone", &Profile::_totalTaskDone, ReadBack::No},
      {"IsTutorialDone", &Profile::_isTutorialDone, ReadBack::No},
      {"Coin", &Profile::_coin, ReadBack::No},
      {"OfficeLevel", &Profile::_officeLevel, ReadBack::No},
      {"OfficeFloor", &Profile::_officeFloor, ReadBack::No},
      {"OfficeUpgradeBought", &Profile::_officeUpgradeBought, ReadBack::No},
      {"CurrentLevel", &Profile::_currentLevel, ReadBack::No},
      {"IsScrolling", &Profile::IsScrolling, ReadBack::Yes},
      {"IsMovingTask", &Profile::IsMovingTask, ReadBack::Yes},
      {"Employees", &Profile::_employees, ReadBack::No},
      {"SFX", &Profile::_SFX, ReadBack::No},
      {"Music", &Profile::_music, ReadBack::No},
      {"LastTimeInGame", &Profile::_lastTimeInGame, ReadBack::No},
  };

  static constexpr SaveMember<EmployeeMember> employee[] = {
      {"_level", &Employee::_level, ReadBack::Yes},
      {"_moralLevel", &Employee::_moralLevel, ReadBack::Yes},
      {"_taskDoneForDance", &Employee::_taskDoneForDance, ReadBack::Yes},
      {"_totalTaskDone", &Employee::_totalTaskDone, ReadBack::Yes},
      {"_isHired", &Employee::_isHired, ReadBack::Yes},
      {"Level", &Employee::_level, ReadBack::No},
      // Morale state and grade come from the desk slot, not from the save.
      {"MoraleState", &Employee::_moraleState, ReadBack::No},
      {"Type", &Employee::_type, ReadBack::No},
      {"taskDoing", &Employee::taskDoing, ReadBack::Yes},
      {"SpentTimeInCurrentMorale", &Employee::SpentTimeInCurrentMorale, ReadBack::Yes},
      {"Reward", &Employee::Reward, ReadBack::Yes},
      {"MoralLevel", &Employee::_moralLevel, ReadBack::No},
      {"IsHired", &Employee::_isHired, ReadBack::No},
      {"TaskDoneForDance", &Employee::_taskDoneForDance, ReadBack::No},
      {"TotalTaskDone", &Employee::_totalTaskDone, ReadBack::No},
  };

  static constexpr SaveMember<TaskMember> task[] = {
      {"Level", &Task::Level, ReadBack::Yes},         {"BaseTime", &Task::BaseTime, ReadBack::Yes},
      {"Color", &Task::Color, ReadBack::Yes},         {"MinIncome", &Task::MinIncome, ReadBack::Yes},
      {"MaxIncome", &Task::MaxIncome, ReadBack::Yes}, {"RemainingTime", &Task::RemainingTime, ReadBack::Yes},
      {"Income", &Task::Income, ReadBack::Yes},
  };
};

// The reader matches a key by its exact name, and failing that by its name
// ignoring letter case: two keys of one record equal but for case would make
// a third spelling fill whichever of them stands first.
constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

template <typename Member, std::size_t Count>
constexpr bool KeysDifferIgnoringCase(const SaveMember<Member> (&members)[Count]) {
  for (std::size_t i = 0; i < Count; ++i)
    for (std::size_t j = i + 1; j < Count; ++j)
      if (EqualIgnoringCase(members[i].key, members[j].key)) return false;
  return true;
}

static_assert(KeysDifferIgnoringCase(SaveMemberTable::profile));
static_assert(KeysDifferIgnoringCase(SaveMemberTable::employee));
static_assert(KeysDifferIgnoringCase(SaveMemberTable::task));
