#include "game/presentation/UILookAtCamera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Scene.h"
#include "engine/SceneObject.h"

void UILookAtCamera::Start() {
  camera = GetScene().FindWithTag("MainCamera");
  if (!camera) GetLog().Error("\"" + Object().Name() + "\" finds no main camera to face");
  Object().SetParent(nullptr, true);
  holder = &Object();
}

void UILookAtCamera::LateUpdate() {
  if (!camera) return;
  if (_offset) holder->SetPosition(_offset->Position());
  // The camera's own orientation: its +z side, where the camera sits, faces the viewer.
  const glm::quat rotation = camera->Rotation();
  const glm::vec3 position = Object().Position();
  if (_facing && _facing->camera == rotation && _facing->position == position &&
      _facing->rotation == Object().LocalRotation())
    return;
  Object().LookAt(position + rotation * glm::vec3(0.0f, 0.0f, 1.0f), rotation * glm::vec3(0.0f, 1.0f, 0.0f));
  _facing = Facing{rotation, position, Object().LocalRotation()};
}
