#pragma once

namespace engine {
class SceneObject;
}

namespace officescene {

// The room of one office floor around the desks: the floor and a carpet
// under the desks, the back wall with its windows, side walls for wide
// screens, and a few plants, a shelf and a water cooler. The higher the
// floor, the grander: warmer walls, wider windows, gold trim and columns.
// Decoration only: nothing here takes a tap or a card.
class RoomBuilder {
 public:
  static void Build(engine::SceneObject& floor, int floorIndex);
};

}  // namespace officescene
