#pragma once
#include <cstddef>

#include <glm/vec3.hpp>

namespace engine {
class Camera;
class Random;
class SceneObject;
}  // namespace engine
class EmployeeInstance;

namespace officescene {

// One desk slot of the office, `Desk<n>`: the place moved from floor to
// floor (`Desk<n>Spot`), the slot object with its collider, tag and
// EmployeeInstance, and everything the slot shows: the empty desk with its
// hire offer and floor lock, the desk with a computer, the employee in nine
// looks, the status panel over their head, the effects and the payout coins.
class DeskSlotBuilder {
 public:
  // The middle of the slot's collider, in the slot's own space: the desk
  // and the employee, where a tap or a dropped card lands.
  static constexpr glm::vec3 TapCentre{0.0f, 0.9f, -0.25f};

  // `coinRandom` pushes the payout coins sideways; world panels face `camera`.
  static EmployeeInstance& Build(engine::SceneObject& office, std::size_t desk, engine::Camera& camera,
                                 engine::Random& coinRandom, bool reducedMotion);
};

}  // namespace officescene
