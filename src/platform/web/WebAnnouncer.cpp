#include "platform/web/WebAnnouncer.h"

#include <emscripten/emscripten.h>

namespace {

// Emptied first, so that the same words twice in a row are read twice.
// clang-format off
EM_JS(void, deskwork_announce, (const char* text), {
  const region = document.getElementById("announcer");
  if (!region) return;
  region.textContent = "";
  region.textContent = UTF8ToString(text);
});
// clang-format on

}  // namespace

namespace platform {

void WebAnnouncer::Announce(const std::string& text) { deskwork_announce(text.c_str()); }

}  // namespace platform
