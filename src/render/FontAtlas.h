#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Log.h"

namespace render {

// One glyph's place in the atlas and its metrics, in atlas pixels (the
// atlas is rendered at kEmPixels per em). `offset` is the top-left corner of
// the bitmap from the pen position on the baseline, y pointing down.
struct Glyph {
  int codepoint = 0;
  glm::ivec2 atlasPosition{0};
  glm::ivec2 size{0};  // zero for blanks such as the space
  glm::vec2 offset{0.0f};
  float advance = 0.0f;
};

// The glyphs of one typeface, with line metrics and a kerning table between
// every pair of its glyphs (atlas pixels).
struct FontFace {
  std::vector<Glyph> glyphs;
  float ascent = 0.0f;
  float descent = 0.0f;  // negative: below the baseline
  float lineGap = 0.0f;
  std::vector<float> kerning;  // glyphs.size() squared, [left * count + right]

  // The glyph of a code point; characters outside the set show as '?'.
  int GlyphIndex(int codepoint) const;
  float Kerning(int left, int right) const { return kerning[static_cast<std::size_t>(left) * glyphs.size() + right]; }

  std::vector<std::int16_t> asciiIndex;  // -1 where absent
};

// A signed-distance-field atlas of the regular and bold DejaVu Sans, built
// once (at build time, by deskwork-atlas): one small single-channel texture
// that draws text crisp at any size, with outlines and soft shadows taken
// from the same field.
class FontAtlas {
 public:
  // 36 pixels an em keep the largest labels of a phone screen crisp, and the
  // browser build's download small; the field is a distance, so it scales up
  // smoothly.
  static constexpr float kEmPixels = 36.0f;
  // How far the field reaches beyond a glyph's edge, in atlas pixels: the
  // widest outline or shadow the text can have (a sixth of an em).
  static constexpr int kPadding = 6;
  // The field's value on the glyph's edge, out of 255.
  static constexpr int kEdgeValue = 128;

  // Builds from the font files' bytes; logs and gives nothing when a font
  // cannot be read.
  static std::optional<FontAtlas> Build(engine::Log& log, std::span<const std::uint8_t> regular,
                                        std::span<const std::uint8_t> bold);

  const FontFace& Face(bool bold) const { return bold ? _bold : _regular; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  // One byte per pixel, rows from the top.
  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  // The change of the field's value (0..1) over one atlas pixel.
  static constexpr float FieldPerPixel() { return static_cast<float>(kEdgeValue) / kPadding / 255.0f; }

 private:
  friend class FontAtlasFile;
  FontFace _regular;
  FontFace _bold;
  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _pixels;
};

}  // namespace render
