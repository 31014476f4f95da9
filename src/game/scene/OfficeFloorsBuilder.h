#pragma once
#include <string>
#include <vector>

#include "game/office/OfficeCatalog.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class OfficeInstanceManager;
namespace officescene {
class FloorArrival;
}

namespace officescene {

// The office's three floors, `Floor0` to `Floor2` under the office: each
// with its room and its purchase points along the back wall (furniture
// spots, then the floor upgrade, in the catalog's order), and the manager
// (`OfficeFloors`) that shows one floor at a time, with the two camera
// targets it moves per floor; and the arrival on a new floor
// (`FloorCelebration`: the lift's ride, the banner and the confetti).
class OfficeFloorsBuilder {
 public:
  struct Built {
    OfficeInstanceManager* manager = nullptr;
    // By furniture spot (the k of BuyItem<k>): the spot, and the offer's
    // visible group the tutorial hides and shows.
    std::vector<engine::SceneObject*> spots;
    std::vector<engine::SceneObject*> offers;
    // The arrival on a new floor; its desks and its banner come later.
    FloorArrival* arrival = nullptr;
  };
  // The offers' panels are seen through `camera`; the upgrades sell at
  // `prices`, by their bought flags.
  static Built Build(engine::SceneObject& office, engine::Camera& camera, const OfficeCatalog::Prices& prices,
                     bool reducedMotion);
  // The banner that names a new floor as it arrives (`ArrivalBanner`, `ArrivalBannerLabel`), on the screen canvas.
  static void BuildBanner(engine::SceneObject& canvas, FloorArrival& arrival);
};

}  // namespace officescene
