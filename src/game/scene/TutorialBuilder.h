#pragma once
#include <vector>

namespace engine {
class SceneObject;
}
class GamePlayUI;
class TutorialManager;

namespace officescene {

// The first launch's guide: one card per step near the top of the screen
// (`Tutorial<Step>Panel` with its `Tutorial<Step>Text`), each with its
// pointing hand (`Tutorial<Step>Hand`) under it, and the lists of what each
// step hides and shows, so that a new player sees only what the step needs.
class TutorialBuilder {
 public:
  struct Targets {
    GamePlayUI* hud = nullptr;
    std::vector<engine::SceneObject*> desks;  // Desk0 to Desk8
    // Floor 0's furniture spots and their offers' visible groups; the first
    // spot is what the upgrade hand points at.
    std::vector<engine::SceneObject*> spots;
    std::vector<engine::SceneObject*> offers;
    engine::SceneObject* touchCamera = nullptr;
  };
  static TutorialManager& Build(engine::SceneObject& canvas, const Targets& targets);
};

}  // namespace officescene
