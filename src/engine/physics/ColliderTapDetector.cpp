#include "engine/physics/ColliderTapDetector.h"

#include <vector>

#include "engine/Scene.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderTapHandler.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {

BoxCollider* ColliderUnder(const Scene& scene, const Camera* camera, glm::vec2 screenPoint) {
  if (!camera) return nullptr;
  RaycastHit hit;
  return Physics::Raycast(scene, camera->ScreenPointToRay(screenPoint), hit) ? hit.collider : nullptr;
}

void NotifyHandlers(SceneObject& object) {
  // Index loop: a handler may add components to its object.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    auto* handler = dynamic_cast<ColliderTapHandler*>(&component);
    if (handler && component.IsActiveAndEnabled()) handler->OnTapReleased();
  }
}

}  // namespace

void ColliderTapDetector::Process(Scene& scene) {
  if (scene.GetInput().TouchCount() == 0) return;
  const Camera* camera = Camera::Main(scene);
  // Copied: a handler may act on the input.
  const std::vector<Touch> touches = scene.GetInput().Touches();
  for (const Touch& touch : touches) {
    switch (touch.phase) {
      case TouchPhase::Began: {
        BoxCollider* collider =
            _blocker && _blocker(touch.position) ? nullptr : ColliderUnder(scene, camera, touch.position);
        if (collider)
          _pressed[touch.fingerId] = collider->Id();
        else
          _pressed.erase(touch.fingerId);
        break;
      }
      case TouchPhase::Ended: {
        const auto pressed = _pressed.find(touch.fingerId);
        if (pressed == _pressed.end()) break;
        const std::uint64_t beganOn = pressed->second;
        _pressed.erase(pressed);
        BoxCollider* collider = ColliderUnder(scene, camera, touch.position);
        if (collider && collider->Id() == beganOn) NotifyHandlers(collider->Object());
        break;
      }
      case TouchPhase::Cancelled: _pressed.erase(touch.fingerId); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: break;
    }
  }
}

}  // namespace engine
