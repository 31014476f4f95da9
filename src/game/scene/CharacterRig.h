#pragma once
#include <vector>

namespace engine {
class Model;
class SceneObject;
}  // namespace engine

namespace officescene {

// The moving parts of a seated character. The body turns about the hips; each
// level's look has its own head and arms (they wear that level's clothes),
// and only the look that is shown is posed.
struct CharacterRig {
  // The body's pivot above the floor: the hips of someone seated.
  static constexpr float HipHeight = 0.6f;

  struct Limbs {
    engine::SceneObject* look = nullptr;
    engine::SceneObject* head = nullptr;
    engine::Model* headModel = nullptr;
    engine::SceneObject* armLeft = nullptr;
    engine::SceneObject* armRight = nullptr;
  };

  engine::SceneObject* body = nullptr;
  std::vector<Limbs> looks;
};

}  // namespace officescene
