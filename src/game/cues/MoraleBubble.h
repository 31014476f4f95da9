#pragma once
#include <optional>

#include "engine/Component.h"
#include "game/domain/EmployeeMoraleState.h"

namespace engine {
class SceneObject;
namespace ui {
class Image;
}
}  // namespace engine
class EmployeeInstance;

namespace officescene {

// A thought bubble with the morale face over a hired employee's head while
// they are Tired or Angry, so that falling morale shows where it happens
// before work slows or stops; hidden in every other state and while the
// employee dances. Lives on the slot's object, which stays active; the
// bubble sways gently unless motion is reduced.
class MoraleBubble : public engine::Component {
 public:
  // Tired and worse need the player.
  static bool NeedsPay(EmployeeMoraleState state) { return state >= EmployeeMoraleState::Tired; }

  EmployeeInstance* _slot = nullptr;
  engine::SceneObject* _bubble = nullptr;  // shown and hidden
  engine::SceneObject* _sway = nullptr;    // inside it, the part that sways
  engine::ui::Image* _face = nullptr;
  engine::ui::Image* _rim = nullptr;  // in the state's colour
  bool _reducedMotion = false;

 protected:
  void Update() override;

 private:
  std::optional<EmployeeMoraleState> _shown;  // nothing while hidden
  float _time = 0.0f;
};

}  // namespace officescene
