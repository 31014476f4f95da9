#pragma once
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/model/ModelPart.h"

namespace engine {
class Model;
class SceneObject;
}  // namespace engine

namespace officescene {

// The moving parts of a seated character. Each level's look is one object
// with one model (it wears that level's clothes): the object turns about the
// hips, and the parts of the head and of each arm turn about the neck and
// the shoulders. Only the look that is shown is posed.
struct CharacterRig {
  // The hips of someone seated, above the floor.
  static constexpr float HipHeight = 0.6f;
  // Pivots in a look's space, the hips at the origin, facing +z.
  static constexpr glm::vec3 Neck{0.0f, 0.64f, 0.0f};
  static constexpr glm::vec3 LeftShoulder{-0.33f, 0.52f, 0.0f};
  static constexpr glm::vec3 RightShoulder{0.33f, 0.52f, 0.0f};

  struct Look {
    engine::SceneObject* object = nullptr;
    engine::Model* model = nullptr;
    std::vector<engine::ModelPart> rest;  // every part as built
    std::vector<std::size_t> head;        // indices of the parts of each limb
    std::vector<std::size_t> armLeft;
    std::vector<std::size_t> armRight;
    std::size_t face = 0;       // the head's skin, reddened by anger
    std::size_t rightHand = 0;  // where the right hand is
  };

  std::vector<Look> looks;  // by level
};

}  // namespace officescene
