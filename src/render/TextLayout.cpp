/*
 * Turns UTF-8 text into glyph quads placed in a rectangle. Layout decodes the text into glyph
 * indices, splits those into measured lines, then walks the lines from top to bottom with a pen.
 * The steps hand on their results through _glyphs and _lines, so Decode must run before
 * BreakLines, and both before the placing.
 */
#include "render/TextLayout.h"

#include <algorithm>

namespace render {
namespace {

// Reads one UTF-8 sequence; malformed bytes read as U+FFFD (shown as '?').
int NextCodepoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // The mask drops the lead byte's length bits. The bytes E2 82 AC, for example, give 2, then
  // 0x82, then 0x20AC.
  int codepoint = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    // The offending byte is not consumed, so it is read again as the start of the next character.
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return 0xFFFD;
    codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return codepoint;
}

constexpr int kLineBreak = -1;

}  // namespace

void TextLayout::Decode(const FontFace& face, std::string_view text) {
  _glyphs.clear();
  for (std::size_t at = 0; at < text.size();) {
    const int codepoint = NextCodepoint(text, at);
    // Dropping '\r' makes "\r\n" count as a single break.
    if (codepoint == '\r') continue;
    _glyphs.push_back(codepoint == '\n' ? kLineBreak : face.GlyphIndex(codepoint));
  }
}

void TextLayout::BreakLines(const FontFace& face, float scale, float maxWidth, bool wrap) {
  _lines.clear();
  const int space = face.GlyphIndex(' ');
  auto advance = [&](std::size_t i) {
    float width = face.glyphs[static_cast<std::size_t>(_glyphs[i])].advance;
    if (i + 1 < _glyphs.size() && _glyphs[i + 1] != kLineBreak) width += face.Kerning(_glyphs[i], _glyphs[i + 1]);
    return width * scale;
  };
  std::size_t begin = 0;
  float width = 0.0f;
  std::size_t lastSpace = 0;  // index of the last space on the line, 0 when none
  float widthAtSpace = 0.0f;
  for (std::size_t i = 0; i < _glyphs.size(); ++i) {
    if (_glyphs[i] == kLineBreak) {
      _lines.push_back({begin, i, width});
      begin = i + 1;
      width = 0.0f;
      lastSpace = 0;
      continue;
    }
    const float step = advance(i);
    // A space never causes a break, so trailing spaces may pass the edge, and a word with no
    // earlier space to break at overflows whole.
    if (wrap && _glyphs[i] != space && width + step > maxWidth && lastSpace > begin) {
      // Break at the last space: it ends this line and starts nothing.
      _lines.push_back({begin, lastSpace, widthAtSpace});
      begin = lastSpace + 1;
      width = 0.0f;
      // Letters after the space move to the new line and are measured again. With glyphs 10 wide,
      // no kerning and a limit of 45, "ab cd" breaks when d is reached: the first line is 20 wide,
      // and c makes the new width 10.
      for (std::size_t j = begin; j < i; ++j) width += advance(j);
      lastSpace = 0;
    }
    if (_glyphs[i] == space) {
      lastSpace = i;
      widthAtSpace = width;
    }
    width += step;
  }
  // Added even for empty text, so Layout can subtract 1 from the line count.
  _lines.push_back({begin, _glyphs.size(), width});
}

void TextLayout::Layout(const FontAtlas& atlas, std::string_view text, const TextLayoutStyle& style, glm::vec2 rectMin,
                        glm::vec2 rectMax, std::vector<PlacedGlyph>& out) {
  out.clear();
  const FontFace& face = atlas.Face(style.bold);
  const float scale = style.size / FontAtlas::kEmPixels;
  Decode(face, text);
  BreakLines(face, scale, rectMax.x - rectMin.x, style.wrap);

  const float ascent = face.ascent * scale;
  const float descent = face.descent * scale;
  const float lineHeight = (face.ascent - face.descent + face.lineGap) * scale * style.lineSpacing;
  const float blockHeight = ascent - descent + lineHeight * static_cast<float>(_lines.size() - 1);
  float baseline = 0.0f;
  switch (style.verticalAlign) {
    case TextVerticalAlign::Top: baseline = rectMax.y - ascent; break;
    // In a rectangle from 0 to 100, one line with ascent 24 and descent -8 gets its baseline at 66
    // - 24 = 42, so it spans 34 to 66.
    case TextVerticalAlign::Middle: baseline = (rectMin.y + rectMax.y + blockHeight) * 0.5f - ascent; break;
    case TextVerticalAlign::Bottom: baseline = rectMin.y + blockHeight - ascent; break;
  }

  const glm::vec2 texel(1.0f / static_cast<float>(atlas.Width()), 1.0f / static_cast<float>(atlas.Height()));
  for (const Line& line : _lines) {
    float pen = rectMin.x;
    if (style.align == TextAlign::Center) pen = (rectMin.x + rectMax.x - line.width) * 0.5f;
    if (style.align == TextAlign::Right) pen = rectMax.x - line.width;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Glyph& glyph = face.glyphs[static_cast<std::size_t>(_glyphs[i])];
      // Glyphs without a bitmap add no quad but still move the pen.
      if (glyph.size.x > 0) {
        PlacedGlyph placed;
        placed.min = {pen + glyph.offset.x * scale,
                      baseline - (glyph.offset.y + static_cast<float>(glyph.size.y)) * scale};
        placed.max = {placed.min.x + static_cast<float>(glyph.size.x) * scale, baseline - glyph.offset.y * scale};
        placed.uvMin = glm::vec2(glyph.atlasPosition) * texel;
        placed.uvMax = glm::vec2(glyph.atlasPosition + glyph.size) * texel;
        out.push_back(placed);
      }
      pen += glyph.advance * scale;
      if (i + 1 < line.end) pen += face.Kerning(_glyphs[i], _glyphs[i + 1]) * scale;
    }
    baseline -= lineHeight;
  }
}

}  // namespace render
