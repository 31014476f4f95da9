#include "platform/web/WebHaptics.h"

#include <emscripten/emscripten.h>

namespace platform {
namespace {

// clang-format off
EM_JS(void, deskwork_vibrate, (int milliseconds), {
  if (typeof navigator.vibrate === 'function') navigator.vibrate(milliseconds);
});
// clang-format on

}  // namespace

void WebHaptics::Vibrate(int milliseconds) { deskwork_vibrate(milliseconds); }

}  // namespace platform
