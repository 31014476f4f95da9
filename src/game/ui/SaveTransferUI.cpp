#include "game/ui/SaveTransferUI.h"

#include <utility>

#include "engine/Container.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/SaveTransfer.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/domain/Profile.h"
#include "game/services/GamePlayUIController.h"
#include "game/services/SoundManagerController.h"
#include "game/storage/IProfileStorage.h"
#include "game/storage/ProfileJsonReader.h"
#include "game/storage/ProfileJsonWriter.h"
#include "game/storage/Relaunch.h"

namespace {

constexpr const char* kNoTransfer = "Saves can't be carried from this device.";
constexpr const char* kNothingCame = "No save came in. Nothing was changed.";
constexpr const char* kUnreadable = "That is not a save Deskwork can read.\nNothing was changed.";
constexpr const char* kTooLarge = "That is far too large to be a Deskwork save.\nNothing was changed.";
constexpr const char* kCancelled = "Nothing was changed.";

}  // namespace

void SaveTransferUI::Inject(engine::Container& container) {
  _profileStorage = &container.Resolve<IProfileStorage>();
  _soundManager = &container.Resolve<SoundManagerController>();
  _gamePlayUI = &container.Resolve<GamePlayUIController>();
  if (container.IsRegistered<engine::SaveTransfer>()) _transfer = &container.Resolve<engine::SaveTransfer>();
  _clock = &container.Resolve<engine::LocalClock>();
  _log = &container.Resolve<engine::Log>();
  _relaunch = &container.Resolve<Relaunch>();
}

void SaveTransferUI::ExportSave() {
  _soundManager->ClickSound();
  if (!_transfer) return Say(kNoTransfer);
  const engine::SaveTransfer::Exported exported =
      _transfer->Export(ProfileJsonWriter::Write(_profileStorage->GetProfile()));
  _log->Info(std::string(exported.done ? "Save exported: " : "Save not exported: ") + exported.message);
  Say(exported.message);
}

void SaveTransferUI::Start() {
  if (!_transfer) return;
  // Handled between frames: one that waited for this listener comes while the scene starts.
  _transfer->ListenForArrivals(_alive, [this](std::optional<std::string> text) {
    Invoke("Arrived", 0.0f, [this, text = std::move(text)] { Arrived(text); });
  });
}

void SaveTransferUI::Arrived(std::optional<std::string> text) {
  if (!_profileStorage->GetProfile().IsTutorialDone()) {
    _log->Info("A save to import came during the tutorial; it is left alone");
    return _soundManager->ErrorSound();
  }
  _gamePlayUI->ShowSettingsPanel();
  Received(std::move(text));
}

void SaveTransferUI::ImportSave() {
  _soundManager->ClickSound();
  if (!_transfer) return Say(kNoTransfer);
  _transfer->Import([this, alive = std::weak_ptr<bool>(_alive)](std::optional<std::string> text) {
    if (!alive.expired()) Received(std::move(text));
  });
}

void SaveTransferUI::Received(std::optional<std::string> text) {
  if (!text) return Say(kNothingCame);
  const std::unique_ptr<Profile> imported = ProfileJsonReader::Read(*text, *_clock);
  if (!imported) {
    const bool tooLarge = text->size() > ProfileJsonReader::MaxDocumentBytes;
    _log->Error(tooLarge ? "The save to import can't be read (" + std::to_string(text->size()) +
                               " bytes, more than any save); nothing was changed"
                         : std::string("The save to import can't be read; nothing was changed"));
    return Say(tooLarge ? kTooLarge : kUnreadable);
  }
  _pending = std::move(text);
  // What the last export or import said is no longer news while the player is asked.
  Say({});
  _confirmText->SetText("Coins: " + engine::FormatInt(imported->Coin()) +
                        "   Tasks done: " + engine::FormatInt(imported->TotalTaskDone()) + "\nFloor " +
                        engine::FormatInt(imported->OfficeFloor() + 1) + ". This office is kept as a backup.");
  _confirmPanel->SetActive(true);
}

void SaveTransferUI::ConfirmImport() {
  _soundManager->ClickSound();
  _confirmPanel->SetActive(false);
  if (!_pending) return;
  // The stored save is then this very office, which the new start keeps as its backup.
  _profileStorage->SaveProfile();
  _relaunch->Request(*std::exchange(_pending, std::nullopt));
}

void SaveTransferUI::CancelImport() {
  _soundManager->ClickSound();
  _confirmPanel->SetActive(false);
  _pending.reset();
  Say(kCancelled);
}

void SaveTransferUI::Say(const std::string& message) { _message->SetText(message); }
