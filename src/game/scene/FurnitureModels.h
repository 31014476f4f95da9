#pragma once

namespace engine {
class Model;
}

namespace officescene {

// The office's furniture as model parts, each in its own object space
// (y up, the front towards +z, standing on y = 0).
class FurnitureModels {
 public:
  // A desk centred on the origin, its chair behind it at z = -0.6.
  static void Desk(engine::Model& model, bool withComputer);
  // A padlock standing on the floor.
  static void Lock(engine::Model& model);
  // A mirror ball hanging from the ceiling and a speaker on the desk.
  static void DanceProps(engine::Model& model);
  // One gold coin, flat side to the front, CoinDiameter across.
  static constexpr float CoinDiameter = 0.34f;
  static void Coin(engine::Model& model);
  // A potted plant; `size` 1 is knee high.
  static void Plant(engine::Model& model, float size);
};

}  // namespace officescene
