#pragma once
#include "engine/Component.h"

namespace engine {
class SceneObject;
}

// Turns its object once, at start-up, so that its forward axis points at the target.
class ParticleLookAt : public engine::Component {
 public:
  // Scene data.
  engine::SceneObject* _target = nullptr;

 protected:
  void Start() override;
};
