#pragma once
#include "engine/Component.h"

namespace engine {
class SceneObject;
}

// Keeps a world-space widget facing the viewer: at start-up it leaves its
// parent (keeping its world position), and after every frame's updates it
// takes the main camera's orientation and, when it has an anchor, moves to
// the anchor's world position.
class UILookAtCamera : public engine::Component {
 public:
  // Scene data, optional: the object it follows.
  engine::SceneObject* _offset = nullptr;

  engine::SceneObject* camera = nullptr;
  engine::SceneObject* holder = nullptr;

 protected:
  void Start() override;
  void LateUpdate() override;
};
