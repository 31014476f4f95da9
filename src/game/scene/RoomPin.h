#pragma once
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace officescene {

// Keeps a widget of the screen canvas, pinned to the canvas's middle, at
// the height where the main camera shows a point of the room: a tutorial
// card stays over the open floor between the offers along the back wall and
// the desks, however the screen's shape frames the room.
class RoomPin : public engine::Component {
 public:
  glm::vec3 _point{0.0f};

  // Moves the widget to the point's height on the screen as it is framed now.
  void Pin();

 protected:
  // At once when shown, so that a card never shows a frame where it was.
  void OnEnable() override { Pin(); }
  void LateUpdate() override { Pin(); }
};

}  // namespace officescene
