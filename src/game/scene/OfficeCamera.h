#pragma once
#include "engine/Component.h"

namespace engine {
class Camera;
}

namespace officescene {

// Keeps the fixed camera's picture of the office whole on any screen: the
// field of view is the office's own on a portrait phone and wider screens,
// and opens up on taller screens until the outer desks fit across.
class OfficeCamera : public engine::Component {
 public:
  // Sets the field of view for the scene's current screen size.
  void Frame();

  engine::Camera* _camera = nullptr;

 protected:
  void Start() override { Frame(); }
  void Update() override { Frame(); }
};

}  // namespace officescene
