#pragma once
#include <string>
#include <vector>

#include "game/scene/CharacterRig.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace officescene {

struct Person;

// A seated employee facing the front of the room: one look per level, each
// one object with one model, under an animator. The animator's driver is
// the caller's.
class CharacterBuilder {
 public:
  struct Built {
    engine::Animator* animator = nullptr;
    std::vector<engine::SceneObject*> looks;  // by level
    CharacterRig rig;
  };

  // `name` names the character's object and, with "Look" and the level, each look's.
  static Built Build(engine::SceneObject& parent, const std::string& name, const Person& person);
};

}  // namespace officescene
