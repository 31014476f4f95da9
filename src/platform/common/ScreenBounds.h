#pragma once
#include <optional>

#include "engine/ui/Rect.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace platform {

// What an object takes up on the screen as a player sees it now, for
// checking a layout (labels that read, targets a finger can hit, things
// that do not overlap). Rectangles are screen pixels as the engine's input
// takes them (origin bottom left, y up).
//   - A label (a widget with text): the box of its drawn text, and the font
//     size in pixels as drawn (through its canvas, a world canvas's camera
//     included).
//   - Any other widget: the bounds of its rectangle on the screen.
//   - A scene object: the projected bounds of the models of it and its
//     active children, through the main camera.
class ScreenBounds {
 public:
  struct Box {
    engine::ui::Rect rect;
    std::optional<float> fontPixels;  // labels only
  };

  explicit ScreenBounds(const engine::Scene& scene) : _scene(&scene) {}

  // Nothing for an object with nothing drawn (an empty label, an object
  // without a model or a widget) or that cannot be projected.
  std::optional<Box> Of(const engine::SceneObject& object) const;

 private:
  std::optional<Box> OfLabel(const engine::SceneObject& object) const;
  std::optional<Box> OfModels(const engine::SceneObject& object) const;

  const engine::Scene* _scene;
};

}  // namespace platform
