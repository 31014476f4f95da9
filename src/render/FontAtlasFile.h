#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/Log.h"
#include "render/FontAtlas.h"

namespace render {

// A built font atlas as one file, so that a build can make it once and a
// program start without computing the fields (the browser build: on a weak
// phone that work is most of the wait for the first frame).
//
// Little-endian throughout: the tag "DWSDF2\0\0"; the atlas's width and
// height and the em size, padding and edge value it was built with; then the
// regular and the bold face, each its line metrics, its glyphs and its
// non-zero kerning pairs; then the pixels, rows from the top, each stored as
// its difference from what its left and upper neighbours predict (a field
// is nearly a plane, so the differences are small and gzip packs them tight).
class FontAtlasFile {
 public:
  static std::vector<std::uint8_t> Write(const FontAtlas& atlas);
  // Logs why and gives nothing for a file that is cut short, too long, out
  // of bounds or made with other field settings than this renderer's.
  static std::optional<FontAtlas> Read(engine::Log& log, std::span<const std::uint8_t> bytes);
};

}  // namespace render
