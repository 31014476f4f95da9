#pragma once

namespace engine {
class SceneObject;
}
class HireEmployeeUI;

namespace officescene {

// The hire panel: a card with a picture, a price, a hire button and a close
// button. Hiring is a tap on an empty desk and nothing opens this panel; it
// stays hidden.
class HirePanelBuilder {
 public:
  static HireEmployeeUI& Build(engine::SceneObject& canvas);
};

}  // namespace officescene
