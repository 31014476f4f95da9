#include "platform/web/WebFonts.h"

#include <cstdlib>
#include <string>

#include <emscripten/emscripten.h>

namespace {

// The font's bytes in *out (the caller frees them); their count, or 0 when
// the page has no such font.
EM_JS(int, deskwork_take_font, (const char* name, std::uint8_t** out), {
  const font = Module.fonts && Module.fonts[UTF8ToString(name)];
  HEAPU32[out >> 2] = 0;
  if (!font || !font.byteLength) return 0;
  const copy = _malloc(font.byteLength);
  HEAPU8.set(new Uint8Array(font), copy);
  HEAPU32[out >> 2] = copy;
  return font.byteLength;
});

bool Take(const char* name, std::vector<std::uint8_t>& bytes, engine::Log& log) {
  std::uint8_t* copy = nullptr;
  const int size = deskwork_take_font(name, &copy);
  if (size <= 0 || !copy) {
    log.Error(std::string("deskwork: the page did not load the ") + name + " font");
    return false;
  }
  bytes.assign(copy, copy + size);
  std::free(copy);
  return true;
}

}  // namespace

namespace platform {

std::optional<WebFonts> WebFonts::Take(engine::Log& log) {
  WebFonts fonts;
  if (!::Take("regular", fonts.regular, log) || !::Take("bold", fonts.bold, log)) return std::nullopt;
  return fonts;
}

}  // namespace platform
