#include "render/TextPainter.h"

#include <algorithm>

namespace render {
namespace {

// Outlines stop short of the field's edge, where it runs out.
constexpr float kWidestOutline = 0.45f;
// Shadows are a touch soft, which reads as depth rather than a second text.
constexpr float kShadowSoftness = 0.06f;

}  // namespace

void TextPainter::Paint(UiBatch& batch, const QuadFrame& frame, glm::vec2 min, glm::vec2 max, std::string_view text,
                        const TextStyle& style) {
  if (text.empty() || style.layout.size <= 0.0f) return;
  _layout.Layout(*_atlas, text, style.layout, min, max, _glyphs);
  // Widths in the frame's units become distances in the field.
  const float atlasPixelsPerUnit = FontAtlas::kEmPixels / style.layout.size;
  const float outline =
      std::clamp(style.outlineWidth * atlasPixelsPerUnit * FontAtlas::FieldPerPixel(), 0.0f, kWidestOutline);

  if (style.shadowOffset != glm::vec2(0.0f) && style.shadowColor.w > 0.0f) {
    const GlyphStyle shadow{style.shadowColor, style.shadowColor, outline, kShadowSoftness};
    for (const PlacedGlyph& glyph : _glyphs)
      batch.AddGlyph(frame, glyph.min + style.shadowOffset, glyph.max + style.shadowOffset, glyph.uvMin, glyph.uvMax,
                     shadow);
  }
  const GlyphStyle main{style.color, style.outlineColor, outline > 0.0f && style.outlineColor.w > 0.0f ? outline : 0.0f,
                        0.0f};
  for (const PlacedGlyph& glyph : _glyphs) batch.AddGlyph(frame, glyph.min, glyph.max, glyph.uvMin, glyph.uvMax, main);
}

void TextPainter::PaintCharacter(UiBatch& batch, const QuadFrame& frame, char character, const glm::vec4& color) {
  const FontFace& face = _atlas->Face(true);
  const Glyph& glyph = face.glyphs[static_cast<std::size_t>(face.GlyphIndex(static_cast<unsigned char>(character)))];
  if (glyph.size.x == 0) return;
  // The bitmap carries the field's margin: draw it half as large again so
  // that the letter itself about fills the particle.
  const glm::vec2 half = glm::vec2(glyph.size) / FontAtlas::kEmPixels * 0.75f;
  const glm::vec2 texel(1.0f / static_cast<float>(_atlas->Width()), 1.0f / static_cast<float>(_atlas->Height()));
  batch.AddGlyph(frame, -half, half, glm::vec2(glyph.atlasPosition) * texel,
                 glm::vec2(glyph.atlasPosition + glyph.size) * texel, GlyphStyle{color, glm::vec4(0.0f), 0.0f, 0.0f});
}

}  // namespace render
