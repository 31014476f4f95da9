/*
 * Renders the glyphs of two fonts as distance fields and packs them into one image. Build opens
 * both fonts, Render turns each into metrics and separate bitmaps, and Pack gives the bitmaps
 * their places and copies them into shared pixels. The glyph's position in its face's list is its
 * index throughout: the bitmaps, the kerning table and asciiIndex all rely on that order.
 */
#include "render/FontAtlas.h"

#include <algorithm>
#include <array>
#include <string>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace render {
namespace {

// Printable ASCII and the few other characters the game's texts use.
constexpr std::array kExtraCodepoints = {0x00D7, 0x2026, 0x2022, 0x2019, 0x2013, 0x2014, 0x00B0};
// The width is fixed; the height is whatever the packing needs.
constexpr int kAtlasWidth = 1024;

// Codes 32 to 126 are 95 characters, and the extras make 102. This order becomes the glyph order
// of a face, less the characters its font lacks.
std::vector<int> Codepoints() {
  std::vector<int> codepoints;
  for (int c = 32; c < 127; ++c) codepoints.push_back(c);
  codepoints.insert(codepoints.end(), kExtraCodepoints.begin(), kExtraCodepoints.end());
  return codepoints;
}

struct Bitmap {
  std::vector<std::uint8_t> pixels;
  int width = 0;
  int height = 0;
};

// bitmaps[i] belongs to face.glyphs[i], so both lists must grow together. The bitmaps are needed
// only until Pack has copied them.
struct Rendered {
  FontFace face;
  std::vector<Bitmap> bitmaps;
};

Rendered Render(const stbtt_fontinfo& info) {
  Rendered rendered;
  FontFace& face = rendered.face;
  // Font units to atlas pixels: with 2048 units to the em the scale is 48 / 2048, and an advance
  // of 1024 units becomes 24 pixels.
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, FontAtlas::kEmPixels);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  face.ascent = static_cast<float>(ascent) * scale;
  face.descent = static_cast<float>(descent) * scale;
  face.lineGap = static_cast<float>(lineGap) * scale;
  face.asciiIndex.assign(128, -1);

  std::vector<int> glyphIds;
  for (int codepoint : Codepoints()) {
    const int glyphId = stbtt_FindGlyphIndex(&info, codepoint);
    // Glyph 0 is the font's "missing" box. Such characters are left out, so GlyphIndex shows them
    // as '?'; the space is kept regardless, for its advance.
    if (glyphId == 0 && codepoint != ' ') continue;
    Glyph glyph;
    glyph.codepoint = codepoint;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, glyphId, &advance, &bearing);
    glyph.advance = static_cast<float>(advance) * scale;
    Bitmap bitmap;
    int xoff = 0, yoff = 0;
    // The field falls by 128 / 8 = 16 for each pixel away from the edge: 128 on the edge, 64 at 4
    // pixels outside, 0 at 8, where the padding ends.
    unsigned char* field = stbtt_GetGlyphSDF(&info, scale, glyphId, FontAtlas::kPadding, FontAtlas::kEdgeValue,
                                             static_cast<float>(FontAtlas::kEdgeValue) / FontAtlas::kPadding,
                                             &bitmap.width, &bitmap.height, &xoff, &yoff);
    // A blank glyph has no field and keeps size zero, which makes Pack pass it over. The field is
    // the library's memory, so it is copied and then freed.
    if (field) {
      bitmap.pixels.assign(field, field + static_cast<std::size_t>(bitmap.width) * bitmap.height);
      stbtt_FreeSDF(field, nullptr);
      glyph.size = {bitmap.width, bitmap.height};
      glyph.offset = {static_cast<float>(xoff), static_cast<float>(yoff)};
    }
    // Taken before the push below, the list's size is the index this glyph is about to get.
    if (codepoint < 128)
      face.asciiIndex[static_cast<std::size_t>(codepoint)] = static_cast<std::int16_t>(face.glyphs.size());
    face.glyphs.push_back(glyph);
    rendered.bitmaps.push_back(std::move(bitmap));
    glyphIds.push_back(glyphId);
  }

  const std::size_t count = face.glyphs.size();
  // A full table makes Kerning a single lookup; 102 glyphs need 10404 entries.
  face.kerning.assign(count * count, 0.0f);
  for (std::size_t left = 0; left < count; ++left)
    for (std::size_t right = 0; right < count; ++right)
      face.kerning[left * count + right] =
          static_cast<float>(stbtt_GetGlyphKernAdvance(&info, glyphIds[left], glyphIds[right])) * scale;
  return rendered;
}

// Shelf packing, tallest first: plenty for a couple of hundred glyphs.
int Pack(std::vector<Rendered*>& faces, std::vector<std::uint8_t>& pixels) {
  struct Item {
    Glyph* glyph;
    const Bitmap* bitmap;
  };
  std::vector<Item> items;
  for (Rendered* rendered : faces)
    for (std::size_t i = 0; i < rendered->face.glyphs.size(); ++i)
      if (rendered->bitmaps[i].width > 0) items.push_back({&rendered->face.glyphs[i], &rendered->bitmaps[i]});
  // Similar heights share a shelf, so little is wasted above them. The stable sort keeps equal
  // heights in glyph order, giving the same layout for the same fonts.
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.bitmap->height > b.bitmap->height; });
  int x = 0, y = 0, shelf = 0;
  for (Item& item : items) {
    // At x = 1000 a glyph 24 wide still fits exactly, while one 30 wide opens a new shelf below
    // the tallest of this one.
    if (x + item.bitmap->width > kAtlasWidth) {
      x = 0;
      y += shelf + 1;
      shelf = 0;
    }
    item.glyph->atlasPosition = {x, y};
    // The spare pixel keeps neighbouring bitmaps from touching.
    x += item.bitmap->width + 1;
    shelf = std::max(shelf, item.bitmap->height);
  }
  const int height = y + shelf;
  // The height is known only once everything is placed, hence a second pass for the copying.
  pixels.assign(static_cast<std::size_t>(kAtlasWidth) * height, 0);
  for (const Item& item : items)
    for (int row = 0; row < item.bitmap->height; ++row)
      std::copy_n(item.bitmap->pixels.begin() + static_cast<std::ptrdiff_t>(row) * item.bitmap->width,
                  item.bitmap->width,
                  pixels.begin() + static_cast<std::ptrdiff_t>(item.glyph->atlasPosition.y + row) * kAtlasWidth +
                      item.glyph->atlasPosition.x);
  return height;
}

// The font info keeps pointing into `bytes`, which must therefore outlive its use. Empty input is
// turned away before the library reads from it.
bool Open(engine::Log& log, std::span<const std::uint8_t> bytes, const char* which, stbtt_fontinfo& info) {
  const int offset = bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&info, bytes.data(), offset)) {
    log.Error(std::string("render: the ") + which + " font cannot be read");
    return false;
  }
  return true;
}

}  // namespace

int FontFace::GlyphIndex(int codepoint) const {
  if (codepoint >= 0 && codepoint < 128 && asciiIndex[static_cast<std::size_t>(codepoint)] >= 0)
    return asciiIndex[static_cast<std::size_t>(codepoint)];
  // Reached by characters beyond ASCII and by ASCII ones the face lacks; the latter find nothing
  // here and end at '?'.
  for (std::size_t i = 0; i < glyphs.size(); ++i)
    if (glyphs[i].codepoint == codepoint) return static_cast<int>(i);
  return asciiIndex['?'];
}

std::optional<FontAtlas> FontAtlas::Build(engine::Log& log, std::span<const std::uint8_t> regular,
                                          std::span<const std::uint8_t> bold) {
  stbtt_fontinfo regularInfo, boldInfo;
  if (!Open(log, regular, "regular", regularInfo) || !Open(log, bold, "bold", boldInfo)) return std::nullopt;
  Rendered regularFace = Render(regularInfo);
  Rendered boldFace = Render(boldInfo);
  // '?' is GlyphIndex's last resort: without it that method would return -1, which callers would
  // use as an index.
  if (regularFace.face.asciiIndex['?'] < 0 || boldFace.face.asciiIndex['?'] < 0) {
    log.Error("render: the fonts lack the basic Latin letters");
    return std::nullopt;
  }
  FontAtlas atlas;
  std::vector<Rendered*> faces{&regularFace, &boldFace};
  atlas._width = kAtlasWidth;
  // Pack writes positions into the glyphs through pointers, so it has to run before the faces are
  // moved into the atlas.
  atlas._height = Pack(faces, atlas._pixels);
  atlas._regular = std::move(regularFace.face);
  atlas._bold = std::move(boldFace.face);
  return atlas;
}

}  // namespace render
