#pragma once
#include "engine/Component.h"

namespace engine {
class AnimationPlayer;
namespace ui {
class Button;
}
}  // namespace engine
class EmployeeInstanceManager;

namespace officescene {

// What Pay all and Tap to work did, shown where it happened: the button
// pops when pressed, and each desk it reached sparkles (every paid
// employee after a pay-all that went through, every working employee who
// is not Angry after tap-to-work). It looks after the frame's handlers
// have run, so it shows what the rules did and decides nothing.
class ActionEcho : public engine::Component {
 public:
  enum class Action { PayAll, TapToWork };

  engine::ui::Button* _button = nullptr;
  engine::AnimationPlayer* _face = nullptr;  // holds the clip "pop"
  EmployeeInstanceManager* _roster = nullptr;
  Action _action = Action::PayAll;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  bool _clicked = false;
};

}  // namespace officescene
