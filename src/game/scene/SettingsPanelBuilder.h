#pragma once

namespace engine {
class SceneObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace officescene {

// The settings panel: a bottom sheet with its title, the music and sound
// toggles (`MusicToggle`, `SoundToggle`, each with its on-indicator
// `MusicToggleOn`, `SoundToggleOn`) and its close button. It
// covers the task board and the buttons, never the desks, since a tap on an
// empty desk behind an open settings panel would still hire.
class SettingsPanelBuilder {
 public:
  struct Built {
    engine::SceneObject* panel = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* musicToggle = nullptr;
    engine::ui::Button* soundToggle = nullptr;
    engine::SceneObject* musicOn = nullptr;
    engine::SceneObject* soundOn = nullptr;
  };
  static Built Build(engine::SceneObject& canvas);
};

}  // namespace officescene
