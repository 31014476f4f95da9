#pragma once
#include "engine/Component.h"

namespace engine::ui {
class LayoutGroup;
class Widget;
}  // namespace engine::ui

namespace officescene {

// Widens the task board's strip, and its tray with it, when more cards lie
// on it than its usual width holds (the tutorial deals a batch of five), as
// far as the screen allows: a wide window then shows every card inside the
// tray instead of one hanging over its end and off the screen. Where even
// the screen's width is too little (on a phone, where the strip already
// spans the screen), the cards close up and narrow until every one of them
// shows whole; the usual four keep their size and spacing everywhere.
class CardTrayFit : public engine::Component {
 public:
  engine::ui::Widget* _tray = nullptr;
  engine::ui::LayoutGroup* _layout = nullptr;
  // In reference units: the strip's usual width, a card's width, the
  // layout's padding and spacing, and both of them in a crowded tray.
  float _width = 0.0f;
  float _cardWidth = 0.0f;
  float _gap = 0.0f;
  float _tightGap = 0.0f;

 protected:
  void LateUpdate() override;

 private:
  float _gapNow = -1.0f;
};

}  // namespace officescene
