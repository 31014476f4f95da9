#pragma once

namespace engine {
class SceneObject;
}
class NextGoal;

namespace officescene {

// The next-goal chip on the screen canvas, among the counters along the top
// (see NextGoalPlacement): a round picture of the thing on offer (the
// person at the desk, the furniture on offer as its card draws it, an
// arrow for the lift), what it is, its price beside a coin and a bar of the
// coins against it, with a gold glow behind it all once the coins cover
// the price. `rig` is what
// the touch camera moves, which a tap glides to the thing.
class NextGoalBuilder {
 public:
  static NextGoal& Build(engine::SceneObject& canvas, engine::SceneObject& rig, bool reducedMotion);
};

}  // namespace officescene
