#pragma once

namespace engine {
class SceneObject;
}
class EmployeeInfoUI;

namespace officescene {

// The employee information panel as a bottom sheet: the morale face and the
// tasks the employee has done, the bar of the task that ran as it opened,
// and two big buttons, the upgrade (the next level and its price) and the
// pay (the employee's pay, which restores morale); a close button at the top.
class InfoPanelBuilder {
 public:
  static EmployeeInfoUI& Build(engine::SceneObject& canvas, bool reducedMotion);
};

}  // namespace officescene
