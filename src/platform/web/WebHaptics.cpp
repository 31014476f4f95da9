#include "platform/web/WebHaptics.h"

#include <emscripten/emscripten.h>

namespace platform {
namespace {

EM_JS(void, deskwork_vibrate, (int milliseconds), {
  if (typeof navigator.vibrate === 'function') navigator.vibrate(milliseconds);
});

}  // namespace

void WebHaptics::Vibrate(int milliseconds) { deskwork_vibrate(milliseconds); }

}  // namespace platform
