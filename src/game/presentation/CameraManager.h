#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/geometry/Plane.h"

namespace engine {
class Container;
class SceneObject;
struct Touch;
namespace ui {
class EventSystem;
}
}  // namespace engine
class IProfileStorage;

// The touch camera over the office: one finger drags the view across the
// floor, two fingers pinch it nearer or farther, inside a fixed box. It tells
// the rest of the game through the profile's IsScrolling flag that a pan is
// going on (so the tap that ends a pan is no tap on an employee), and holds
// the pan still while a task card is dragged (IsMovingTask).
class CameraManager : public engine::Component {
 public:
  // The box the camera's local position is kept in, and how fast a pinch moves it.
  static constexpr float MinX = -9.0f;
  static constexpr float MaxX = 9.0f;
  static constexpr float MinZ = -8.0f;
  static constexpr float MaxZ = 12.0f;
  static constexpr float MinY = -7.0f;
  static constexpr float MaxY = 3.0f;
  static constexpr float ZoomSpeed = 12.0f;

  void Inject(engine::Container& container);

  // How far the ground point under a moving touch went this frame, as the
  // previous point minus the current one; zero for a touch that is not moving
  // or whose rays miss the ground.
  glm::vec3 PlanePositionDelta(const engine::Touch& touch) const;
  // The ground point under a screen position; zero when the ray misses it.
  glm::vec3 PlanePosition(glm::vec2 screenPos) const;
  // Whether the pointer is over a user-interface widget.
  bool IsPointerOverUIObject() const;
  // Whether the finger the interface follows went down on a widget.
  bool IsTouchFromUIObject() const;

  // Scene data: the object that is moved; the box applies to its local
  // position. The ground plane runs through this component's own object,
  // facing its up direction.
  engine::SceneObject* _camera = nullptr;
  bool Rotate = false;  // nothing depends on it

 protected:
  void Update() override;

  engine::Plane Plane;

 private:
  void Pan();
  void Zoom();
  const engine::ui::EventSystem* CurrentEventSystem() const;
  bool RaycastGround(glm::vec2 screenPos, glm::vec3& point) const;

  IProfileStorage* _profileStorage = nullptr;
};
