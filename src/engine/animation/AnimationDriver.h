#pragma once

namespace engine {

class Animator;

// The game's procedural animation of one model: each frame it reads the
// animator's parameters (consuming the triggers it acts on) and poses the
// model's objects.
class AnimationDriver {
 public:
  virtual ~AnimationDriver() = default;
  virtual void Animate(Animator& animator, float deltaSeconds) = 0;
};

}  // namespace engine
