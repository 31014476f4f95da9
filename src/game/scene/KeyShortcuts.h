#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
}
}  // namespace engine
class SoundManager;

namespace officescene {

// The keyboard's way through the screens: Escape presses the close button of
// the topmost open card or panel (nothing on the bare office), Enter or Space
// its main button, and M mutes or unmutes music and sound together. A key
// presses the button a tap would, so its rules, sound and save are a tap's.
class KeyShortcuts : public engine::Component {
 public:
  // A card or panel while `shown` is shown; either button may be absent.
  struct Layer {
    engine::SceneObject* shown = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ui::Button* main = nullptr;
  };

  // Topmost first.
  std::vector<Layer> _layers;
  SoundManager* _sound = nullptr;

 protected:
  void Update() override;

 private:
  const Layer* Top() const;
};

}  // namespace officescene
