#include "platform/web/BrowserMotion.h"

#include <emscripten/emscripten.h>

namespace {

// clang-format off
EM_JS(int, deskwork_prefers_reduced_motion, (), {
  return typeof matchMedia === "function" && matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});
// clang-format on

}  // namespace

namespace platform {

bool BrowserPrefersReducedMotion() { return deskwork_prefers_reduced_motion() != 0; }

}  // namespace platform
