#pragma once
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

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

 private:
  // What the last turn was worked out from, and the turn: a frame in which
  // neither the camera nor the widget moved leaves it as it is.
  struct Facing {
    glm::quat camera;
    glm::vec3 position;
    glm::quat rotation;
  };
  std::optional<Facing> _facing;
};
