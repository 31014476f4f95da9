#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Container;
class LocalClock;
class Log;
class SaveTransfer;
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine
class GamePlayUIController;
class IProfileStorage;
class Relaunch;
class SoundManagerController;

// The settings panel's "Export save" and "Import save": the player carries
// the office to another device, or keeps a copy. Export hands the live save
// document to the platform (a file and the clipboard, a download) and shows
// where it went. Import takes a document from the platform and reads it with
// the game's own reader: one that can't be read changes nothing and says so;
// one that can is shown in a confirmation panel, and only its confirmation
// starts the game over on it (Relaunch), with the save it replaces kept as
// the profile's backup. A document that arrives unasked (a file dropped on
// the desktop's window) is read the same way, on the settings panel, which
// it opens; during the tutorial, whose settings stay closed, it is refused
// with the error sound.
class SaveTransferUI : public engine::Component {
 public:
  SaveTransferUI() : _alive(std::make_shared<bool>(true)) {}
  void Inject(engine::Container& container);

  // The buttons.
  void ExportSave();
  void ImportSave();
  void ConfirmImport();
  void CancelImport();

  // Scene data.
  engine::ui::Text* _message = nullptr;  // the settings panel's line about the last export or import
  engine::SceneObject* _confirmPanel = nullptr;
  engine::ui::Text* _confirmText = nullptr;  // what the imported save holds

 protected:
  void Start() override;

 private:
  // A document that came unasked, between frames.
  void Arrived(std::optional<std::string> text);
  // What the platform brought in (nothing: none came), at once or frames
  // after ImportSave.
  void Received(std::optional<std::string> text);
  void Say(const std::string& message);

  IProfileStorage* _profileStorage = nullptr;
  SoundManagerController* _soundManager = nullptr;
  GamePlayUIController* _gamePlayUI = nullptr;
  engine::SaveTransfer* _transfer = nullptr;  // none: this platform cannot carry saves
  engine::LocalClock* _clock = nullptr;
  engine::Log* _log = nullptr;
  Relaunch* _relaunch = nullptr;
  std::optional<std::string> _pending;  // read and waiting for the player's confirmation
  // An answer of the platform that comes after this component is gone is dropped.
  std::shared_ptr<bool> _alive;
};
