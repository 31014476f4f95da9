#pragma once
#include <string>

class Profile;

// Writes the profile as the save document: one compact JSON object whose
// members follow the records' declaration order (persisted fields first,
// then the readable properties, which repeat the fields' values). Earlier
// runs' documents must keep loading, so the key list and order never change.
class ProfileJsonWriter {
 public:
  static std::string Write(const Profile& profile);
};
