#pragma once
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "render/FontAtlas.h"

namespace render {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextLayoutStyle {
  float size = 32.0f;  // pixels per em
  bool bold = false;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = false;  // break lines between words to fit the width
  float lineSpacing = 1.0f;
};

// A glyph's quad in layout units (y up) and its place in the atlas texture.
struct PlacedGlyph {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 uvMin{0.0f};  // top-left texel corner
  glm::vec2 uvMax{0.0f};
};

// Places UTF-8 text in a rectangle (y up, in the caller's units): line
// breaks at '\n' and, when wrapping, between words; kerning; alignment of
// each line and of the block. Keeps its scratch space between calls so that
// laying out the same texts every frame allocates nothing.
class TextLayout {
 public:
  void Layout(const FontAtlas& atlas, std::string_view text, const TextLayoutStyle& style, glm::vec2 rectMin,
              glm::vec2 rectMax, std::vector<PlacedGlyph>& out);

 private:
  struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
  };
  void Decode(const FontFace& face, std::string_view text);
  void BreakLines(const FontFace& face, float scale, float maxWidth, bool wrap);

  std::vector<int> _glyphs;  // glyph index per character; -1 for a line break
  std::vector<Line> _lines;
};

}  // namespace render
