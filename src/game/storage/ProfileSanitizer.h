#pragma once
#include <string>
#include <vector>

class Profile;

// Brings stored values into range after a load, so that a damaged or
// hand-edited save cannot make the game read outside a table or start from
// a state play never reaches: coins and the current level to 0 or more,
// employee levels to 0..8, morale to 0..5, the office level to 0..28,
// office flags padded with false, or cut, to one per office item, and the
// employee records cut to one per desk (a save is written back whole every
// second: what lies past the office would only make every save larger).
// Every value already in range stays as stored.
class ProfileSanitizer {
 public:
  static constexpr int MaxEmployeeLevel = 8;
  static constexpr int MaxMoralLevel = 5;

  // What was changed, one entry per value, in the profile's order; empty when
  // the profile was already sound.
  static std::vector<std::string> Repair(Profile& profile);
};
