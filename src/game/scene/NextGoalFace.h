#pragma once
#include "engine/Component.h"

namespace engine {
class SceneObject;
namespace ui {
class Image;
}
}  // namespace engine
class EmployeeInstance;
class NextGoal;

namespace officescene {

// The face on the next-goal chip for a hire or a level: the desk's own
// person (hair, skin, shirt), in the outfit the purchase brings, the jacket
// of a level that has one; hidden for an offer of no desk. Repaints only
// when the desk or its level changes.
class NextGoalFace : public engine::Component {
 public:
  NextGoal* _goal = nullptr;
  engine::SceneObject* _face = nullptr;
  engine::ui::Image* _hair = nullptr;
  engine::ui::Image* _head = nullptr;
  engine::ui::Image* _body = nullptr;

 protected:
  void LateUpdate() override;

 private:
  const EmployeeInstance* _desk = nullptr;
  int _level = -1;
};

}  // namespace officescene
