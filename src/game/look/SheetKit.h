#pragma once
#include <string>

#include <glm/vec2.hpp>

namespace engine {
class SceneObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace officescene {

struct Placement;

// The office's panels: a rounded sheet with a soft shadow, and its round
// close button. A bottom sheet rises from the lower edge over the task board
// and the buttons above it, leaving the desks free.
class SheetKit {
 public:
  // The panel's root (named `name`, an empty group that is shown and hidden)
  // and, inside it, the sheet that takes the pointer; returns the sheet.
  static engine::SceneObject& Sheet(engine::SceneObject& canvas, const std::string& name, const Placement& at,
                                    engine::SceneObject*& root);
  // A sheet along the bottom edge, `height` tall.
  static engine::SceneObject& BottomSheet(engine::SceneObject& canvas, const std::string& name, float height,
                                          engine::SceneObject*& root);
  // A round button with a cross in the sheet's top right corner.
  static engine::ui::Button& CloseButton(engine::SceneObject& sheet, const std::string& name);
};

}  // namespace officescene
