#include "platform/web/WebAtlas.h"

#include <cstdint>
#include <cstdlib>
#include <span>

#include <emscripten/emscripten.h>

#include "render/FontAtlasFile.h"

namespace {

// The atlas file's bytes in *out (the caller frees them); their count, or 0
// when the page has none.
// clang-format off
EM_JS(int, deskwork_take_atlas, (std::uint8_t** out), {
  const atlas = Module.atlas;
  HEAPU32[out >> 2] = 0;
  if (!atlas || !atlas.byteLength) return 0;
  const copy = _malloc(atlas.byteLength);
  HEAPU8.set(new Uint8Array(atlas), copy);
  HEAPU32[out >> 2] = copy;
  delete Module.atlas;  // the program keeps its own copy
  return atlas.byteLength;
});
// clang-format on

}  // namespace

namespace platform {

std::optional<render::FontAtlas> WebAtlas::Take(engine::Log& log) {
  std::uint8_t* copy = nullptr;
  const int size = deskwork_take_atlas(&copy);
  if (size <= 0 || !copy) {
    log.Error("deskwork: the page did not load the font atlas");
    return std::nullopt;
  }
  auto atlas = render::FontAtlasFile::Read(log, std::span<const std::uint8_t>(copy, static_cast<std::size_t>(size)));
  std::free(copy);
  return atlas;
}

}  // namespace platform
