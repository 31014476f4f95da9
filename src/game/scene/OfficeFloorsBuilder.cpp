#include "game/scene/OfficeFloorsBuilder.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/cues/FloorArrival.h"
#include "game/look/Palette.h"
#include "game/look/WidgetKit.h"
#include "game/office/OfficeCatalog.h"
#include "game/office/OfficeInstance.h"
#include "game/office/OfficeInstanceManager.h"
#include "game/scene/PurchasePointBuilder.h"
#include "game/scene/RoomBuilder.h"

namespace officescene {

namespace {

// The camera targets of each floor: the left and right ends of the room at
// the height of the camera.
constexpr float kCameraTargetX = 5.1f;

}  // namespace

OfficeFloorsBuilder::Built OfficeFloorsBuilder::Build(engine::SceneObject& office, engine::Camera& camera,
                                                      const OfficeCatalog::Prices& prices, bool reducedMotion) {
  engine::Scene& scene = office.GetScene();
  Built built;
  built.manager = &scene.CreateObject("OfficeFloors").AddComponent<OfficeInstanceManager>();
  built.manager->_leftCamera = &scene.CreateObject("LeftCameraTarget");
  built.manager->_rightCamera = &scene.CreateObject("RightCameraTarget");

  std::vector<Floor>& floors = built.manager->_officeFloors;
  for (int f = 0; f < OfficeCatalog::FloorCount; ++f) {
    engine::SceneObject& group = scene.CreateObject("Floor" + std::to_string(f), &office);
    RoomBuilder::Build(group, f);
    Floor floor;
    floor.models = &group;
    floor.leftCamera = {-kCameraTargetX, 0.0f, 0.0f};
    floor.rightCamera = {kCameraTargetX, 0.0f, 0.0f};
    floors.push_back(floor);
    // Only the profile's floor is shown, once the manager starts.
    if (f > 0) group.SetActive(false);
  }

  // A new floor arrives by lift, and with two seconds of confetti over the whole room.
  engine::ParticleSettings party = engine::ParticleSettings::Confetti();
  party.looping = false;
  party.duration = 2.0f;
  party.rate = reducedMotion ? 20.0f : 90.0f;
  party.burst = reducedMotion ? 10 : 60;
  party.radius = 4.0f;
  party.speed = {3.0f, 6.0f};
  party.startSize = 0.22f;
  party.endSize = 0.22f;
  engine::SceneObject& celebration = scene.CreateObject("FloorCelebration", &office);
  celebration.SetLocalPosition({0.0f, 1.0f, 0.0f});
  auto& confetti = celebration.AddComponent<engine::ParticleEffect>(std::move(party), 300u);
  built.arrival = &celebration.AddComponent<FloorArrival>();
  built.arrival->_confetti = &confetti;
  built.arrival->_reducedMotion = reducedMotion;
  for (const Floor& floor : floors) built.arrival->_floors.push_back(floor.models);

  for (const OfficeCatalog::PurchasePoint& point : OfficeCatalog::PurchasePoints()) {
    Floor& floor = floors[static_cast<std::size_t>(point.floor)];
    const PurchasePointBuilder::Built one =
        PurchasePointBuilder::Build(*floor.models, point, built.spots.size(), prices, camera, reducedMotion);
    if (point.IsFloor()) {
      one.point->OnPurchased.Subscribe(
          [&arrival = *built.arrival, from = static_cast<std::size_t>(point.floor)] { arrival.Arrive(from); });
      floor.floorUpdate = one.point;
      continue;
    }
    floor.furniture.push_back(one.point);
    built.spots.push_back(&one.point->Object());
    built.offers.push_back(one.offer);
  }
  return built;
}

void OfficeFloorsBuilder::BuildBanner(engine::SceneObject& canvas, FloorArrival& arrival) {
  // Over the back wall, under the counters: clear of the desks.
  const glm::vec2 size{640.0f, 190.0f};
  engine::SceneObject& banner =
      WidgetKit::Group(canvas, "ArrivalBanner", {{0.5f, 1.0f}, {0.0f, -470.0f}, size}).Object();
  WidgetKit::Image(banner, {}, engine::ui::Sprite::Bar, Palette::DropShadow, {{0.5f, 0.5f}, {0.0f, -10.0f}, size});
  WidgetKit::Image(banner, {}, engine::ui::Sprite::Bar, Palette::UpgradeViolet, {{0.5f, 0.5f}, {0.0f, 0.0f}, size});
  for (const float side : {-1.0f, 1.0f})
    WidgetKit::Image(banner, {}, engine::ui::Sprite::Star, Palette::Gold,
                     {{0.5f, 0.5f}, {side * 232.0f, 0.0f}, {96.0f, 96.0f}});
  arrival._bannerLabel = &WidgetKit::Label(banner, "ArrivalBannerLabel", "", 100.0f, Palette::White,
                                           {{0.5f, 0.5f}, {0.0f, 0.0f}, {380.0f, 130.0f}});
  // It only tells: taps go through it to the offers on the wall.
  for (engine::SceneObject* part : banner.Children())
    if (auto* graphic = part->GetComponent<engine::ui::Graphic>()) graphic->SetRaycastTarget(false);
  arrival._banner = &banner;
  banner.SetActive(false);
}

}  // namespace officescene
