#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
class OfficeInstance;

namespace officescene {

// Shows, on a furniture offer's card, the picture of the upgrade on offer:
// the one whose bought flag is the offer's. It follows the offer as each
// purchase moves it on.
class OfferPicture : public engine::Component {
 public:
  OfficeInstance* _point = nullptr;
  // By upgrade: its bought-flag index and its picture.
  std::vector<std::pair<std::int32_t, engine::SceneObject*>> _pictures;

 protected:
  void Update() override;
};

}  // namespace officescene
