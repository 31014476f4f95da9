#pragma once
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "render/FontAtlas.h"
#include "render/TextLayout.h"
#include "render/UiBatch.h"

namespace render {

struct TextStyle {
  TextLayoutStyle layout;
  glm::vec4 color{1.0f};
  // Widths and offsets in the frame's units, like the font size.
  glm::vec4 outlineColor{0.0f};
  float outlineWidth = 0.0f;
  glm::vec4 shadowColor{0.0f};
  glm::vec2 shadowOffset{0.0f};
};

// Turns text into glyph quads of a UiBatch: the shadow copy first, then the
// outlined text over it.
class TextPainter {
 public:
  explicit TextPainter(const FontAtlas& atlas) : _atlas(&atlas) {}

  void Paint(UiBatch& batch, const QuadFrame& frame, glm::vec2 min, glm::vec2 max, std::string_view text,
             const TextStyle& style);
  // One bold character filling about the unit square around the frame's
  // origin (a particle).
  void PaintCharacter(UiBatch& batch, const QuadFrame& frame, char character, const glm::vec4& color);

 private:
  const FontAtlas* _atlas;
  TextLayout _layout;
  std::vector<PlacedGlyph> _glyphs;
};

}  // namespace render
