#include "platform/headless/InvariantCheck.h"

#include <nlohmann/json.hpp>

#include "platform/posix/FilePreferencesStore.h"

namespace platform::headless {

namespace {

constexpr int kRecords = 9;
constexpr int kTopLevel = 8;
constexpr int kAngry = 4;
constexpr int kTopFloor = 2;

// Every counter of the document that play can only raise, by name.
std::vector<std::pair<std::string, long long>> Counters(const nlohmann::json& profile) {
  std::vector<std::pair<std::string, long long>> counters{
      {"tasks done", profile.value("_totalTaskDone", 0LL)},
      {"office level", profile.value("_officeLevel", 0LL)},
      {"floor", profile.value("_officeFloor", 0LL)},
  };
  const nlohmann::json& bought = profile["_officeUpgradeBought"];
  long long furniture = 0;
  for (const nlohmann::json& flag : bought) furniture += flag.is_boolean() && flag.get<bool>();
  counters.emplace_back("upgrades bought", furniture);
  int desk = 0;
  for (const nlohmann::json& employee : profile["_employees"]) {
    const std::string name = "Desk" + std::to_string(desk++);
    counters.emplace_back(name + " level", employee.value("_level", 0LL));
    counters.emplace_back(name + " tasks done", employee.value("_totalTaskDone", 0LL));
    counters.emplace_back(name + " hired", employee.value("_isHired", false) ? 1 : 0);
  }
  return counters;
}

// As the next start would read it: the newest whole copy of the file and
// its recent-save slots, which hold every save between two replacements.
std::optional<std::string> StoredProfile(const std::filesystem::path& path) {
  return FilePreferencesStore::Peek(path, "Profile");
}

}  // namespace

std::vector<std::string> InvariantCheck::Check(const std::string& liveDocument) {
  std::vector<std::string> broken;
  const nlohmann::json profile = nlohmann::json::parse(liveDocument, nullptr, false);
  if (!profile.is_object() || !profile["_employees"].is_array()) return {"the live profile is not a save document"};
  const auto within = [&](const std::string& what, long long value, long long low, long long high) {
    if (value < low || value > high)
      broken.push_back(what + " is " + std::to_string(value) + ", out of " + std::to_string(low) + " to " +
                       std::to_string(high));
  };
  if (profile.value("_coin", 0LL) < 0) broken.push_back("coins are below 0: " + profile["_coin"].dump());
  if (profile["_employees"].size() != kRecords)
    broken.push_back(std::to_string(profile["_employees"].size()) + " employee records instead of nine");
  within("the office level", profile.value("_officeLevel", 0LL), 0,
         static_cast<long long>(profile["_officeUpgradeBought"].size()));
  within("the floor", profile.value("_officeFloor", 0LL), 0, kTopFloor);
  int desk = 0;
  for (const nlohmann::json& employee : profile["_employees"]) {
    const std::string name = "Desk" + std::to_string(desk++);
    within(name + "'s level", employee.value("_level", 0LL), 0, kTopLevel);
    within(name + "'s morale", employee.value("_moralLevel", 0LL), 0, kAngry);
  }
  const auto counters = Counters(profile);
  for (const auto& [name, value] : counters)
    for (const auto& [previousName, previous] : _counters)
      if (name == previousName && value < previous)
        broken.push_back(name + " went down from " + std::to_string(previous) + " to " + std::to_string(value));
  _counters = counters;
  if (_store) {
    const std::optional<std::string> stored = StoredProfile(*_store);
    if (!stored)
      broken.push_back("the store " + _store->string() + " holds no profile");
    else if (!_readable(*stored))
      broken.push_back("the stored profile cannot be read");
  }
  return broken;
}

}  // namespace platform::headless
