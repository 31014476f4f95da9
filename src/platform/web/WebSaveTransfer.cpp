#include "platform/web/WebSaveTransfer.h"

#include <optional>
#include <string>
#include <utility>

#include <emscripten/emscripten.h>

#include "engine/LocalClock.h"
#include "platform/common/SaveFileName.h"

namespace platform {
namespace {

// Bit 1: the download was started; bit 2: the clipboard was asked to take it.
constexpr int kDownloaded = 1;
constexpr int kCopying = 2;

// clang-format off
EM_JS(int, deskwork_export_save, (const char* name, const char* document), {
  return Module.exportSave ? Module.exportSave(UTF8ToString(name), UTF8ToString(document)) : 0;
});
// clang-format on

// clang-format off
EM_JS(void, deskwork_open_import, (), {
  if (Module.openImport) {
    Module.openImport();
  } else {
    Module._deskwork_import_received(0);
  }
});
// clang-format on

// The dialog is the page's, and one at a time: the answer goes to the one waiting.
engine::SaveTransfer::Received& Waiting() {
  static engine::SaveTransfer::Received waiting;
  return waiting;
}

}  // namespace

engine::SaveTransfer::Exported WebSaveTransfer::Export(const std::string& document) {
  const std::string name = SaveFileName(_clock->Now());
  const int done = deskwork_export_save(name.c_str(), document.c_str());
  if (!(done & kDownloaded)) return {false, "This browser would not download the save."};
  return {true, "Downloaded " + name + ((done & kCopying) ? "\nand copied to the clipboard." : ".")};
}

void WebSaveTransfer::Import(Received received) {
  Waiting() = std::move(received);
  deskwork_open_import();
}

}  // namespace platform

extern "C" {

// The page's answer to the import dialog: the text that came, or null.
EMSCRIPTEN_KEEPALIVE void deskwork_import_received(const char* text) {
  engine::SaveTransfer::Received received = std::exchange(platform::Waiting(), nullptr);
  if (received) received(text ? std::optional<std::string>(text) : std::nullopt);
}

}  // extern "C"
