#pragma once
#include <cstddef>

#include "game/office/OfficeCatalog.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class OfficeInstance;

namespace officescene {

// One purchase point of the office, named after its buy button: the spot
// (`BuyItem<k>Spot`, or `BuyFloor<f>Point` under `BuyFloor<f>Place` for a
// floor upgrade) with one hidden model per upgrade, the pad that marks an
// open offer, the sparkle of a purchase, and the offer's world panel
// (`BuyItem<k>Panel`) facing the camera: a picture of what the offer buys
// over its price, the lock while it is out of reach, the whole card being
// the buy button. A floor upgrade stands as the lift itself
// (`BuyFloor<f>Lift`), its card reading "Next floor" over the price. The
// panel's visible part is the group `BuyItem<k>Offer`, which the tutorial
// hides and shows without touching what the office shows.
class PurchasePointBuilder {
 public:
  struct Built {
    OfficeInstance* point = nullptr;
    engine::SceneObject* offer = nullptr;
  };
  // `spot` counts the furniture spots before this point (the k of a
  // BuyItem<k>) and seeds its sparkle; its upgrades sell at `prices`, by
  // their bought flags.
  static Built Build(engine::SceneObject& floor, const OfficeCatalog::PurchasePoint& point, std::size_t spot,
                     const OfficeCatalog::Prices& prices, engine::Camera& camera, bool reducedMotion);
};

}  // namespace officescene
