#pragma once
#include "engine/Component.h"

namespace engine {
class Camera;
}

namespace officescene {

// Keeps the fixed camera's picture of the office whole on any screen: the
// field of view is the office's own on a portrait phone and wider screens,
// and opens up on taller screens until the outer desks fit across. The
// camera then tilts so that the front of the room meets the buttons above
// the task board and the tall back wall climbs behind the counters, so that
// no screen shape leaves a bare band between them.
class OfficeCamera : public engine::Component {
 public:
  // Sets the field of view and the tilt for the scene's current screen size.
  void Frame();

  engine::Camera* _camera = nullptr;

 protected:
  void Start() override { Frame(); }
  void Update() override { Frame(); }
};

}  // namespace officescene
