#pragma once
#include <cstddef>
#include <string>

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
  // The picture of entry `entry` of furniture spot `spot` (the BuyItem
  // number), named `name`, centred in `parent`, about 160 by 110 reference units drawn 1.3 times as large.
  static engine::SceneObject& Build(engine::SceneObject& parent, const std::string& name, std::size_t spot,
                                    std::size_t entry);
};

}  // namespace officescene
