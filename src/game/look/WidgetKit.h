#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Sprite.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

namespace officescene {

// Where a widget sits in its parent: anchors (fractions of the parent's
// rectangle, pinned to one point), the offset of its pivot from there and
// its size, all in reference units.
struct Placement {
  glm::vec2 anchor{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f};
  glm::vec2 pivot{0.5f};
};

// The few widget shapes the office's canvases are made of. Every image is
// built as no raycast target unless it is meant to be pressed, so that only
// buttons and cards stop the pointer.
class WidgetKit {
 public:
  // An empty rectangle that groups widgets.
  static engine::ui::Widget& Group(engine::SceneObject& parent, const std::string& name, const Placement& at);
  static engine::ui::Image& Image(engine::SceneObject& parent, const std::string& name, engine::ui::Sprite sprite,
                                  const glm::vec4& color, const Placement& at);
  static engine::ui::Text& Label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                                 float fontSize, const glm::vec4& color, const Placement& at, bool bold = true);
  // Keeps the label's text, a number or a sentence of one or more lines,
  // inside its box by shrinking the font (LabelFit).
  static engine::ui::Text& Fit(engine::ui::Text& label);
  // A pressable image (a pill unless told otherwise).
  static engine::ui::Button& Button(engine::SceneObject& parent, const std::string& name, const glm::vec4& color,
                                    const Placement& at, engine::ui::Sprite sprite = engine::ui::Sprite::Bar);
};

}  // namespace officescene
