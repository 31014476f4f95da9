#pragma once
#include <optional>
#include <string>

class Profile;

// Hands every caller the one live Profile and writes it back on request.
class IProfileStorage {
 public:
  virtual ~IProfileStorage() = default;
  // The live profile, loaded from the preferences store on the first access.
  virtual Profile& GetProfile() = 0;
  // Writes the whole profile, but only once the tutorial is done.
  virtual void SaveProfile() = 0;
  // Once, after the load: the sentence for the player when the stored save
  // was found damaged (what was played instead, and where the damaged copy
  // is kept); nothing on an ordinary launch.
  virtual std::optional<std::string> TakeDamageNotice() { return std::nullopt; }
};
