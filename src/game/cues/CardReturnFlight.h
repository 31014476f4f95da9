#pragma once
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
class DragTaskEvent;
class EmployeeInstance;

namespace officescene {

// A refused card flies back to its place on the board instead of jumping,
// and shakes on the way when a desk said no, whose level plate then
// flashes (PlateFlash). Only the card's face moves: the card itself is
// back at its place at once, as the drag left it, so the board and the
// next drag see it there.
class CardReturnFlight : public engine::Component {
 public:
  static constexpr float Seconds = 0.4f;
  static constexpr float ShakeAmplitude = 26.0f;  // reference units

  DragTaskEvent* _drag = nullptr;
  engine::SceneObject* _face = nullptr;
  bool _reducedMotion = false;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Refused(const glm::vec3& droppedAt, EmployeeInstance* refusedBy);

  glm::vec3 _from{0.0f};  // the face's start, from the card, in its units
  bool _shake = false;
  float _time = Seconds;
};

}  // namespace officescene
