#pragma once
#include <cstddef>
#include <string>

#include "game/office/OfficeCatalog.h"

namespace engine {
class SceneObject;
}

namespace officescene {

// Small flat pictures of the furniture the offers sell, drawn from the
// interface's shapes in the models' colours: one for each upgrade of each
// spot (a plant, a bigger plant, a tree; one arcade cabinet, two, three),
// so that an offer shows what it buys.
class FurniturePictures {
 public:
  // The picture of entry `entry` of a furniture spot that looks like
  // `look`, named `name`, centred in `parent`, about 160 by 110 reference
  // units drawn 1.3 times as large.
  static engine::SceneObject& Build(engine::SceneObject& parent, const std::string& name, OfficeCatalog::Look look,
                                    std::size_t entry);
};

}  // namespace officescene
