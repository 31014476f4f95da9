#pragma once
#include "engine/Component.h"

namespace engine::ui {
class Widget;
}

namespace officescene {

// Widens the task board's strip, and its tray with it, when more cards lie
// on it than its usual width holds (the tutorial deals a batch of five), as
// far as the screen allows: a wide window then shows every card inside the
// tray instead of one hanging over its end and off the screen. On a phone,
// where the strip already spans the screen, nothing changes.
class CardTrayFit : public engine::Component {
 public:
  engine::ui::Widget* _tray = nullptr;
  // The strip's usual width and its layout's padding and spacing, in reference units.
  float _width = 0.0f;
  float _padding = 0.0f;
  float _spacing = 0.0f;

 protected:
  void LateUpdate() override;
};

}  // namespace officescene
