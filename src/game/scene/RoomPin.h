#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine::ui {
class Widget;
}

namespace officescene {

// Keeps a widget of the screen canvas, pinned to the canvas's middle, at
// the height where the main camera shows a point of the room: a tutorial
// card stays over the open floor between the offers along the back wall and
// the desks, however the screen's shape frames the room. A card that keeps
// clear of some widgets sits just under the top of the screen instead, as
// long as those of them that show stay below it there: on a phone the room
// between the offers and the desks then stays free, on a wide screen, where
// the offers reach up to the counters, the card keeps to the floor.
class RoomPin : public engine::Component {
 public:
  glm::vec3 _point{0.0f};
  // Scene data: what the card stays clear of at the top, and how far its
  // top edge sits under the screen's, in canvas units.
  std::vector<const engine::ui::Widget*> _clearOf;
  float _top = 0.0f;

  // Moves the widget to its height on the screen as it is framed now.
  void Pin();

 protected:
  // At once when shown, so that a card never shows a frame where it was.
  void OnEnable() override { Pin(); }
  void LateUpdate() override { Pin(); }

 private:
  // Whether the card, its middle this far above the screen's in canvas
  // units, stays above every one of `_clearOf` that shows.
  bool ClearsAt(float fromMiddle, float scale) const;
};

}  // namespace officescene
