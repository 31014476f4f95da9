#pragma once
#include <cstddef>

#include "game/office/OfficeCatalog.h"

namespace engine {
class Model;
}

namespace officescene {

// The furniture the office's purchase points sell, one model per upgrade:
// each spot grows through its entries (a plant, a bigger plant, a tree), and
// the later spots, on the higher floors, are the grander pieces.
class SpotModels {
 public:
  // Entry `entry` of a purchase point that looks like `look`: for a floor
  // upgrade, what it leaves behind for the moment it is bought (a lift door).
  static void Build(engine::Model& model, OfficeCatalog::Look look, std::size_t entry);
  // A floor upgrade on offer: the lift in the back wall, its doors shut,
  // the floor lamp lit above them and the call button beside.
  static void Lift(engine::Model& model);
};

}  // namespace officescene
