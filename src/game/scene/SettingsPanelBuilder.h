#pragma once

namespace engine {
class SceneObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace officescene {

// The settings panel: a bottom sheet with its title and close button. It
// covers the task board and the buttons, never the desks, since a tap on an
// empty desk behind an open settings panel would still hire.
class SettingsPanelBuilder {
 public:
  struct Built {
    engine::SceneObject* panel = nullptr;
    engine::ui::Button* closeButton = nullptr;
  };
  static Built Build(engine::SceneObject& canvas);
};

}  // namespace officescene
