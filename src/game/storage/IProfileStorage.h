#pragma once

class Profile;

// Hands every caller the one live Profile and writes it back on request.
class IProfileStorage {
 public:
  virtual ~IProfileStorage() = default;
  // The live profile, loaded from the preferences store on the first access.
  virtual Profile& GetProfile() = 0;
  // Writes the whole profile, but only once the tutorial is done.
  virtual void SaveProfile() = 0;
};
