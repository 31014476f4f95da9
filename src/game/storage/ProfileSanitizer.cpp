#include "game/storage/ProfileSanitizer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/domain/Profile.h"

namespace {

// With limits 0 and 8, a level of 12 becomes 8 and adds "employee 3 level 12 -> 8"; a value in
// range adds nothing.
void Clamp(std::int32_t& value, std::int32_t low, std::int32_t high, const std::string& what,
           std::vector<std::string>& changes) {
  const std::int32_t clamped = std::clamp(value, low, high);
  if (clamped == value) return;
  changes.push_back(what + " " + std::to_string(value) + " -> " + std::to_string(clamped));
  value = clamped;
}

}  // namespace

std::vector<std::string> ProfileSanitizer::Repair(Profile& profile) {
  std::vector<std::string> changes;
  // Neither can come from play: coins never go below what a purchase leaves,
  // and levels count up from 0.
  constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
  Clamp(profile._coin, 0, most, "coins", changes);
  Clamp(profile._currentLevel, 0, most, "current level", changes);
  Clamp(profile._officeLevel, 0, Profile::OfficeItemCount, "office level", changes);
  // The office has 28 items and 9 desks: flags and records past them are
  // nothing play can reach, and would be written again with every save.
  std::vector<bool>& flags = profile._officeUpgradeBought;
  if (flags.size() != static_cast<std::size_t>(Profile::OfficeItemCount)) {
    changes.push_back("office flags " + std::string(flags.size() < Profile::OfficeItemCount ? "padded" : "cut") +
                      " from " + std::to_string(flags.size()) + " to " + std::to_string(Profile::OfficeItemCount));
    flags.resize(Profile::OfficeItemCount, false);
  }
  if (profile._employees.size() > static_cast<std::size_t>(Profile::DeskCount)) {
    changes.push_back("employees cut from " + std::to_string(profile._employees.size()) + " to the " +
                      std::to_string(Profile::DeskCount) + " desks");
    profile._employees.resize(Profile::DeskCount);
  }
  for (std::size_t i = 0; i < profile._employees.size(); ++i) {
    if (!profile._employees[i]) continue;
    Employee& employee = *profile._employees[i];
    const std::string name = "employee " + std::to_string(i);
    Clamp(employee._level, 0, MaxEmployeeLevel, name + " level", changes);
    Clamp(employee._moralLevel, 0, MaxMoralLevel, name + " morale", changes);
  }
  return changes;
}
