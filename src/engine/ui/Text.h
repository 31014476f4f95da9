#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// A label: a string drawn in the widget's rectangle. Lines break at '\n'
// only. Not a raycast target by default, so a label on a button lets the
// press through to the button's image.
class Text : public Graphic {
 public:
  Text() : Graphic(false) {}

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }

  // The height of a line in reference units (scaled with the widget).
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  bool Bold() const { return _bold; }
  void SetBold(bool bold) { _bold = bold; }

  HorizontalAlign GetHorizontalAlign() const { return _horizontalAlign; }
  VerticalAlign GetVerticalAlign() const { return _verticalAlign; }
  void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    _horizontalAlign = horizontal;
    _verticalAlign = vertical;
  }

  // An outline around every glyph for legibility on busy backgrounds;
  // width 0 draws none. Widths and offsets are in reference units.
  const glm::vec4& OutlineColor() const { return _outlineColor; }
  float OutlineWidth() const { return _outlineWidth; }
  void SetOutline(const glm::vec4& color, float width) {
    _outlineColor = color;
    _outlineWidth = width;
  }
  // A copy of the text under it, moved by the offset (x right, y up);
  // offset 0,0 draws none.
  const glm::vec4& ShadowColor() const { return _shadowColor; }
  glm::vec2 ShadowOffset() const { return _shadowOffset; }
  void SetShadow(const glm::vec4& color, glm::vec2 offset) {
    _shadowColor = color;
    _shadowOffset = offset;
  }

 private:
  std::string _text;
  float _fontSize = 40.0f;
  bool _bold = false;
  HorizontalAlign _horizontalAlign = HorizontalAlign::Center;
  VerticalAlign _verticalAlign = VerticalAlign::Middle;
  glm::vec4 _outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  float _outlineWidth = 0.0f;
  glm::vec4 _shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
  glm::vec2 _shadowOffset{0.0f};
};

}  // namespace engine::ui
