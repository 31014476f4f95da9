#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::headless {

// What must hold however a run is played, checked on the live save
// document and on the store: coins never below 0; every level, morale,
// the office level and the floor in range; nine employee records; the
// counters (tasks done, levels, hires, office level, floor, furniture
// bought) never going down from one check to the next; and the profile in
// the store readable by the game's reading rules.
class InvariantCheck {
 public:
  // Whether a stored document loads as deskwork-save loads it.
  using Readable = std::function<bool(const std::string& storedDocument)>;

  InvariantCheck(std::optional<std::filesystem::path> store, Readable readable)
      : _store(std::move(store)), _readable(std::move(readable)) {}

  // The invariants that do not hold, each said in a few words; none when all hold.
  std::vector<std::string> Check(const std::string& liveDocument);

 private:
  std::optional<std::filesystem::path> _store;
  Readable _readable;
  // The counters at the previous check, by name.
  std::vector<std::pair<std::string, long long>> _counters;
};

}  // namespace platform::headless
