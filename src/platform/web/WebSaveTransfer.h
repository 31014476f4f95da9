#pragma once
#include "engine/SaveTransfer.h"

namespace engine {
class LocalClock;
}

namespace platform {

// Carrying a save in the browser, through the page (site/page.js). Export
// downloads the document as a file named by SaveFileName and puts it on the
// clipboard too. Import opens the page's import dialog, where the player
// picks a file or pastes a save's text; the page hands back what came, or
// nothing when the dialog was cancelled, through deskwork_import_received.
class WebSaveTransfer : public engine::SaveTransfer {
 public:
  explicit WebSaveTransfer(const engine::LocalClock& clock) : _clock(&clock) {}

  Exported Export(const std::string& document) override;
  void Import(Received received) override;

 private:
  const engine::LocalClock* _clock;
};

}  // namespace platform
