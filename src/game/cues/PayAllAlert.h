#pragma once
#include "engine/Component.h"

namespace engine {
class SceneObject;
}
class EmployeeInstanceManager;

namespace officescene {

// The badge on the pay-all button: it shows, pulsing, exactly while some
// hired employee is Tired or Angry, so that the cure sits where the player
// looks for it. Lives on the button.
class PayAllAlert : public engine::Component {
 public:
  EmployeeInstanceManager* _roster = nullptr;
  engine::SceneObject* _badge = nullptr;  // shown and hidden
  engine::SceneObject* _pulse = nullptr;  // inside it, the part that pulses
  bool _reducedMotion = false;

 protected:
  void Update() override;

 private:
  bool _shown = false;
  float _time = 0.0f;
};

}  // namespace officescene
