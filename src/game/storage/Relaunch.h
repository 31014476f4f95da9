#pragma once
#include <optional>
#include <string>
#include <utility>

// The game starting over within the same run: on a save the player has
// imported, or on the stored one when the game comes back after a long time
// out of sight, as a new launch would, or after a setting the scene is built
// with (less motion) has changed. The application holds it across the
// restart: the scene and the container are built anew, and the new profile
// storage loads the stored document, or the imported one in its place
// (having kept the stored one as its backup, as at every launch).
class Relaunch {
 public:
  // The document must be one the game's reader reads.
  void Request(std::string importedDocument) {
    _imported = std::move(importedDocument);
    _requested = true;
  }
  // On the stored document.
  void RequestStored() {
    _imported.reset();
    _requested = true;
  }
  // Whether the pending request brings in an imported document.
  bool Imports() const { return _imported.has_value(); }
  // On the stored document, saved first, for a setting the scene is built
  // with; the settings panel opens again on it.
  void RequestRebuild() {
    RequestStored();
    _rebuild = true;
  }
  // For the application, between frames: true once for each request.
  bool TakeRequest() { return std::exchange(_requested, false); }
  // With TakeRequest: whether the request was a rebuild, once.
  bool TakeRebuild() { return std::exchange(_rebuild, false); }
  // For the profile storage of the new start: the imported document, once.
  std::optional<std::string> TakeImported() { return std::exchange(_imported, std::nullopt); }

 private:
  std::optional<std::string> _imported;
  bool _requested = false;
  bool _rebuild = false;
};
