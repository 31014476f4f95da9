#include "render/FontAtlasFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace render {
namespace {

// memcpy rather than std::bit_cast, which the browser build's library lacks.
std::uint32_t BitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

float FloatOf(std::uint32_t bits) {
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

constexpr std::array<std::uint8_t, 8> kTag{'D', 'W', 'S', 'D', 'F', '2', 0, 0};
// Far above the couple of hundred glyphs a face has; keeps a damaged count
// from asking for gigabytes.
constexpr std::uint32_t kMostGlyphs = 4096;
// Even 8192 by 8192 is 67108864 pixels, so width times height fits in 32 bits.
constexpr std::uint32_t kMostSide = 8192;

// Numbers are stored lowest byte first, whatever the machine's own order: 0x01020304 becomes 04 03
// 02 01. Floats go as their bits and so come back exactly.
class Writer {
 public:
  void U32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) _bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
  void F32(float value) { U32(BitsOf(value)); }
  void Bytes(std::span<const std::uint8_t> bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }
  // Moves the bytes out, so it is the last call on a writer.
  std::vector<std::uint8_t> Take() { return std::move(_bytes); }

 private:
  std::vector<std::uint8_t> _bytes;
};

// Reads from the front, with _at as the position. A read that would pass the end returns false and
// leaves both _at and the output untouched. _at therefore never exceeds the size, and the
// subtraction in the length checks cannot wrap round.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}
  bool U32(std::uint32_t& value) {
    if (_bytes.size() - _at < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(_bytes[_at++]) << (8 * i);
    return true;
  }
  bool I32(std::int32_t& value) {
    std::uint32_t bits = 0;
    if (!U32(bits)) return false;
    value = static_cast<std::int32_t>(bits);
    return true;
  }
  bool F32(float& value) {
    std::uint32_t bits = 0;
    if (!U32(bits)) return false;
    value = FloatOf(bits);
    return true;
  }
  bool Bytes(std::size_t count, std::vector<std::uint8_t>& out) {
    // Compared with what is left, because _at + count could overflow for a huge count.
    if (_bytes.size() - _at < count) return false;
    out.assign(_bytes.begin() + static_cast<std::ptrdiff_t>(_at),
               _bytes.begin() + static_cast<std::ptrdiff_t>(_at + count));
    _at += count;
    return true;
  }
  bool AtEnd() const { return _at == _bytes.size(); }

 private:
  std::span<const std::uint8_t> _bytes;
  std::size_t _at = 0;
};

// The plane through a pixel's left, upper and upper-left neighbours (modulo
// 256, so that a difference from it reads back exactly).
std::uint8_t Predicted(const std::vector<std::uint8_t>& pixels, std::size_t width, std::size_t at) {
  const std::size_t x = at % width;
  const int left = x > 0 ? pixels[at - 1] : 0;
  const int up = at >= width ? pixels[at - width] : 0;
  const int upLeft = x > 0 && at >= width ? pixels[at - width - 1] : 0;
  return static_cast<std::uint8_t>(left + up - upLeft);
}

std::vector<std::uint8_t> Differences(const std::vector<std::uint8_t>& pixels, std::size_t width) {
  std::vector<std::uint8_t> differences(pixels.size());
  for (std::size_t at = 0; at < pixels.size(); ++at)
    differences[at] = static_cast<std::uint8_t>(pixels[at] - Predicted(pixels, width, at));
  return differences;
}

// In place: every pixel's neighbours are restored before it.
void Undifference(std::vector<std::uint8_t>& pixels, std::size_t width) {
  for (std::size_t at = 0; at < pixels.size(); ++at)
    pixels[at] = static_cast<std::uint8_t>(pixels[at] + Predicted(pixels, width, at));
}

// asciiIndex is not written, since ReadFace can rebuild it from the code points.
void WriteFace(Writer& out, const FontFace& face) {
  out.F32(face.ascent);
  out.F32(face.descent);
  out.F32(face.lineGap);
  out.U32(static_cast<std::uint32_t>(face.glyphs.size()));
  for (const Glyph& glyph : face.glyphs) {
    out.I32(glyph.codepoint);
    out.I32(glyph.atlasPosition.x);
    out.I32(glyph.atlasPosition.y);
    out.I32(glyph.size.x);
    out.I32(glyph.size.y);
    out.F32(glyph.offset.x);
    out.F32(glyph.offset.y);
    out.F32(glyph.advance);
  }
  const std::size_t count = face.glyphs.size();
  std::uint32_t pairs = 0;
  // The reader needs the number of pairs before the pairs, so they are counted first, by the same
  // test as in the loop below.
  for (const float kerning : face.kerning) pairs += kerning != 0.0f ? 1 : 0;
  out.U32(pairs);
  // Only pairs that kern are stored, at 12 bytes each. For 102 glyphs the full table would take
  // 41616 bytes, while 200 pairs take 2400.
  for (std::size_t left = 0; left < count; ++left)
    for (std::size_t right = 0; right < count; ++right)
      if (const float kerning = face.kerning[left * count + right]; kerning != 0.0f) {
        out.U32(static_cast<std::uint32_t>(left));
        out.U32(static_cast<std::uint32_t>(right));
        out.F32(kerning);
      }
}

// Empty when the face reads whole and every glyph lies inside the atlas.
std::string ReadFace(Reader& in, glm::ivec2 atlasSize, FontFace& face) {
  std::uint32_t count = 0;
  if (!in.F32(face.ascent) || !in.F32(face.descent) || !in.F32(face.lineGap) || !in.U32(count)) return "cut short";
  // Checked before the resize, so a damaged count allocates nothing.
  if (count > kMostGlyphs) return "too many glyphs";
  face.glyphs.resize(count);
  face.asciiIndex.assign(128, -1);
  for (std::uint32_t i = 0; i < count; ++i) {
    Glyph& glyph = face.glyphs[i];
    if (!in.I32(glyph.codepoint) || !in.I32(glyph.atlasPosition.x) || !in.I32(glyph.atlasPosition.y) ||
        !in.I32(glyph.size.x) || !in.I32(glyph.size.y) || !in.F32(glyph.offset.x) || !in.F32(glyph.offset.y) ||
        !in.F32(glyph.advance))
      return "cut short";
    // Sizes are known to be non-negative before they are subtracted, and position + size, which
    // could overflow, is never formed. In an atlas 1024 wide, a glyph 30 wide may start at 994 at
    // most.
    const bool inside = glyph.size.x >= 0 && glyph.size.y >= 0 && glyph.atlasPosition.x >= 0 &&
                        glyph.atlasPosition.y >= 0 && glyph.atlasPosition.x <= atlasSize.x - glyph.size.x &&
                        glyph.atlasPosition.y <= atlasSize.y - glyph.size.y;
    if (!inside) return "a glyph lies outside the atlas";
    if (glyph.codepoint >= 0 && glyph.codepoint < 128)
      face.asciiIndex[static_cast<std::size_t>(glyph.codepoint)] = static_cast<std::int16_t>(i);
  }
  // GlyphIndex falls back on '?', so a face without it is refused here just as Build refuses it.
  if (face.asciiIndex['?'] < 0) return "the face has no '?'";
  std::uint32_t pairs = 0;
  if (!in.U32(pairs)) return "cut short";
  // With count at most 4096 the product is at most 16777216, which fits in 32 bits.
  if (pairs > count * count) return "too many kerning pairs";
  // Pairs not in the file keep this zero.
  face.kerning.assign(static_cast<std::size_t>(count) * count, 0.0f);
  for (std::uint32_t i = 0; i < pairs; ++i) {
    std::uint32_t left = 0, right = 0;
    float kerning = 0.0f;
    if (!in.U32(left) || !in.U32(right) || !in.F32(kerning)) return "cut short";
    // Both indices must be below count, or the write below would land outside the table or in
    // another pair's place.
    if (left >= count || right >= count) return "a kerning pair names a missing glyph";
    face.kerning[static_cast<std::size_t>(left) * count + right] = kerning;
  }
  return {};
}

}  // namespace

std::vector<std::uint8_t> FontAtlasFile::Write(const FontAtlas& atlas) {
  Writer out;
  out.Bytes(kTag);
  out.U32(static_cast<std::uint32_t>(atlas.Width()));
  out.U32(static_cast<std::uint32_t>(atlas.Height()));
  out.F32(FontAtlas::kEmPixels);
  out.U32(FontAtlas::kPadding);
  out.U32(FontAtlas::kEdgeValue);
  WriteFace(out, atlas.Face(false));
  WriteFace(out, atlas.Face(true));
  out.Bytes(Differences(atlas.Pixels(), static_cast<std::size_t>(atlas.Width())));
  return out.Take();
}

std::optional<FontAtlas> FontAtlasFile::Read(engine::Log& log, std::span<const std::uint8_t> bytes) {
  const auto fail = [&log](const std::string& why) -> std::optional<FontAtlas> {
    log.Error("render: the font atlas file cannot be used: " + why);
    return std::nullopt;
  };
  Reader in(bytes);
  std::vector<std::uint8_t> tag;
  if (!in.Bytes(kTag.size(), tag) || !std::equal(tag.begin(), tag.end(), kTag.begin()))
    return fail("not an atlas file");
  std::uint32_t width = 0, height = 0, padding = 0, edge = 0;
  float em = 0.0f;
  if (!in.U32(width) || !in.U32(height) || !in.F32(em) || !in.U32(padding) || !in.U32(edge)) return fail("cut short");
  if (em != FontAtlas::kEmPixels || padding != FontAtlas::kPadding || edge != FontAtlas::kEdgeValue)
    return fail("made with other field settings");
  if (width == 0 || height == 0 || width > kMostSide || height > kMostSide) return fail("its size is out of range");
  FontAtlas atlas;
  atlas._width = static_cast<int>(width);
  atlas._height = static_cast<int>(height);
  const glm::ivec2 size(atlas._width, atlas._height);
  for (FontFace* face : {&atlas._regular, &atlas._bold})
    if (const std::string why = ReadFace(in, size, *face); !why.empty()) return fail(why);
  if (!in.Bytes(static_cast<std::size_t>(width) * height, atlas._pixels)) return fail("cut short");
  if (!in.AtEnd()) return fail("it runs on past its pixels");
  Undifference(atlas._pixels, width);
  return atlas;
}

}  // namespace render
