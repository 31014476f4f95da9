#pragma once
#include <string>

class Profile;

// Writes the profile as the save document: one compact JSON object with the
// keys of SaveMemberTable, in its order.
class ProfileJsonWriter {
 public:
  static std::string Write(const Profile& profile);
};
