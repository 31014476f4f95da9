#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class EmployeeInstanceManager;
class TaskManagerUI;

namespace officescene {

// The task board: a strip of cards along the bottom of the screen (its
// layout closes up when a card leaves), the card template with a look for
// each task colour, and the board component with its four cards.
class TaskBoardBuilder {
 public:
  static constexpr int TaskCount = 4;

  static TaskManagerUI& Build(engine::SceneObject& canvas, EmployeeInstanceManager& roster, bool reducedMotion);
  // One card, as the board creates it: TaskDataUI and DragTaskEvent on its
  // root, an invisible hit area; all it shows sits on one child, its face,
  // which flies back to the card after a refusal (CardReturnFlight).
  static engine::SceneObject& BuildCard(engine::Scene& scene, bool reducedMotion);
};

}  // namespace officescene
