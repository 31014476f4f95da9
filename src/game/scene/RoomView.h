#pragma once
#include <array>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/geometry/Ray.h"

namespace engine {
class Camera;
}

namespace officescene {

// Keeps the touch camera's view inside the room: after the frame's pans and
// pinches, the rig is drawn back, each way only as far as it must, until
// every corner of the screen shows the room's floor or its back wall: never
// the sky, the bare floor in front of the room or beyond its walls, a side
// wall end on or a wall from outside.
// A pinch keeps its height where the room fits the view at some depth (else
// it stops at the nearest height that does), the view then goes back or
// forward to the nearest depth that fits, and last in towards the middle.
class RoomView : public engine::Component {
 public:
  // Whether a ray meets the room's floor or the face of its back wall.
  static bool SeesRoom(const engine::Ray& ray);
  // The rig's position nearest `wanted` (a local position of the rig, as
  // the touch camera's box has it) whose view the room fills.
  glm::vec3 Keep(const glm::vec3& wanted) const;

  // Scene data: the camera, which hangs from the rig that the touch camera moves.
  engine::Camera* _camera = nullptr;

 protected:
  void LateUpdate() override;

 private:
  using Corners = std::array<engine::Ray, 4>;
  // The depths of the rig at which the room fits the view at one height, centred.
  struct Depths {
    float back;
    float front;
  };

  // Whether the screen's corners see the room with the rig moved by `shift`.
  static bool Fits(const Corners& corners, const glm::vec3& shift);
  // The value nearest `to` on the way from `from` (which fits) that fits.
  template <typename Fit>
  static float LastFitting(Fit fits, float from, float to);
  // Where the room fits the view at this height, inside the touch camera's
  // box, or nothing when it fits nowhere.
  template <typename Fit>
  static std::optional<Depths> FittingDepths(Fit fits, float height);
};

}  // namespace officescene
