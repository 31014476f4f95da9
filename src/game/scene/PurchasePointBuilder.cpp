#include "game/scene/PurchasePointBuilder.h"

#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/camera/Camera.h"
#include "engine/model/Model.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/cues/CueClips.h"
#include "game/cues/MissingCoinsTag.h"
#include "game/look/ModelKit.h"
#include "game/look/Palette.h"
#include "game/look/WidgetKit.h"
#include "game/office/OfficeInstance.h"
#include "game/presentation/UILookAtCamera.h"
#include "game/scene/FurniturePictures.h"
#include "game/scene/OfferPicture.h"
#include "game/scene/SpotModels.h"

namespace officescene {

namespace {

using engine::SceneObject;
using engine::ui::Sprite;

// How an offer's card is drawn: its size in its canvas's units, how many of
// them make a world unit, and where its icon, its coin and its price sit on it.
struct CardLook {
  glm::vec2 size;
  float pixelsPerUnit;
  Sprite shape;
  float cornerRadius;
  Placement icon;
  Placement coin;
  Placement price;
};

// The furniture offers stand side by side along the back wall, four of them
// on the top floor: small upright cards, a picture of what the offer buys
// over its price, tall enough for a finger on a small phone and narrow
// enough to stand apart.
constexpr CardLook kItemCard{{226.0f, 236.0f},
                             112.0f,
                             Sprite::Panel,
                             40.0f,
                             {{0.5f, 0.5f}, {0.0f, 44.0f}, {208.0f, 143.0f}},
                             {{0.0f, 1.0f}, {28.0f, -28.0f}, {44.0f, 44.0f}},
                             {{0.5f, 0.5f}, {0.0f, -64.0f}, {206.0f, 76.0f}}};
// The lift's offer stands alone on the wall, a wide card drawn large: the
// arrow beside the words and the price.
constexpr CardLook kFloorCard{{380.0f, 170.0f},
                              92.0f,
                              Sprite::Bar,
                              40.0f,
                              {{0.0f, 0.5f}, {66.0f, 0.0f}, {84.0f, 84.0f}},
                              {{0.0f, 0.5f}, {140.0f, -28.0f}, {44.0f, 44.0f}},
                              {{0.0f, 0.5f}, {268.0f, -28.0f}, {196.0f, 72.0f}}};
constexpr Placement kFloorCaption{{0.0f, 0.5f}, {240.0f, 34.0f}, {240.0f, 56.0f}};
constexpr glm::vec4 kCanBuy{0.42f, 0.78f, 0.55f, 1.0f};
constexpr glm::vec4 kCantBuy{0.8f, 0.77f, 0.86f, 1.0f};
constexpr glm::vec4 kPad{0.6f, 0.5f, 0.92f, 0.35f};

// The position is local to the parent, so moving or hiding the parent takes the child with it.
SceneObject& Child(SceneObject& parent, const std::string& name, const glm::vec3& at = glm::vec3(0.0f)) {
  SceneObject& object = parent.GetScene().CreateObject(name, &parent);
  object.SetLocalPosition(at);
  return object;
}

// The offer's card above the spot; it leaves the spot at start-up to face the camera.
void BuildPanel(OfficeInstance& point, SceneObject& spot, const OfficeCatalog::PurchasePoint& entry,
                engine::Camera& camera) {
  const std::string name(entry.buyButtonName);
  const bool isFloor = entry.IsFloor();
  const CardLook& look = isFloor ? kFloorCard : kItemCard;
  // The lift's large card stands further out, so that its top, leaning back
  // to face the camera, stays clear of the tall back wall.
  const glm::vec3 at{0.0f, (isFloor ? 3.2f : 2.6f) + entry.place.panelLift, isFloor ? 1.4f : 0.4f};
  SceneObject& panel = Child(spot, name + "Panel", at);
  auto& canvas = panel.AddComponent<engine::ui::Canvas>();
  canvas.SetWorldSpace(look.size + glm::vec2(20.0f), look.pixelsPerUnit);
  canvas.SetWorldCamera([&camera](const glm::vec3& world) { return camera.WorldToScreenPoint(world); });
  // It keeps to an anchor at its place on the spot, so that it goes wherever its floor goes.
  panel.AddComponent<UILookAtCamera>()._offset = &Child(spot, {}, at);
  SceneObject& offer = WidgetKit::Group(panel, name + "Offer", {{0.5f, 0.5f}, {0.0f, 0.0f}, look.size}).Object();
  WidgetKit::Image(offer, {}, look.shape, Palette::DropShadow, {{0.5f, 0.5f}, {0.0f, -6.0f}, look.size})
      .SetCornerRadius(look.cornerRadius);
  point._border =
      &WidgetKit::Image(offer, name + "Border", look.shape, kCanBuy, {{0.5f, 0.5f}, {0.0f, 0.0f}, look.size});
  point._border->SetCornerRadius(look.cornerRadius);
  point._buyButton = &WidgetKit::Button(offer, name, Palette::Paper,
                                        {{0.5f, 0.5f}, {0.0f, 0.0f}, look.size - glm::vec2(16.0f)}, look.shape);
  point._buyButton->Object().GetComponent<engine::ui::Image>()->SetCornerRadius(look.cornerRadius);
  SceneObject& card = point._buyButton->Object();
  if (isFloor) {
    WidgetKit::Image(card, {}, Sprite::ArrowUp, Palette::UpgradeViolet, look.icon);
    WidgetKit::Label(card, name + "Caption", "Next floor", 40.0f, Palette::SoftInk, kFloorCaption);
  } else {
    // What each upgrade buys; the offer's own picture shows.
    SceneObject& pictures = WidgetKit::Group(card, {}, look.icon).Object();
    auto& shown = card.AddComponent<OfferPicture>();
    shown._point = &point;
    for (std::size_t upgrade = 0; upgrade < point.furnitures.size(); ++upgrade)
      shown._pictures.emplace_back(
          point.furnitures[upgrade].furnitureInfo.index,
          &FurniturePictures::Build(pictures, name + "Picture" + std::to_string(upgrade), entry.look, upgrade));
  }
  WidgetKit::Image(card, {}, Sprite::Coin, Palette::White, look.coin);
  point._priceText = &WidgetKit::Fit(WidgetKit::Label(card, name + "Price", "", 54.0f, Palette::Ink, look.price));
  point._lockObject = &WidgetKit::Image(card, name + "Lock", Sprite::Lock, Palette::LockBody,
                                        {{1.0f, 1.0f}, {-8.0f, -8.0f}, {64.0f, 64.0f}})
                           .Object();
  point._canBuyColor = kCanBuy;
  point._cantBuyColor = kCantBuy;
  point._UI = &panel;
  panel.SetActive(false);
}

}  // namespace

PurchasePointBuilder::Built PurchasePointBuilder::Build(SceneObject& floor, const OfficeCatalog::PurchasePoint& point,
                                                        std::size_t spot, const OfficeCatalog::Prices& prices,
                                                        engine::Camera& camera, bool reducedMotion) {
  const std::string name(point.buyButtonName);
  const bool isFloor = point.IsFloor();
  const glm::vec3& at = point.place.at;
  SceneObject* holder = &floor;
  if (isFloor) holder = &Child(floor, name + "Place", at);
  SceneObject& object = Child(*holder, name + (isFloor ? "Point" : "Spot"), isFloor ? glm::vec3(0.0f) : at);
  auto& instance = object.AddComponent<OfficeInstance>();
  instance._isFloor = isFloor;
  // The lift stands in the wall for as long as it is offered.
  if (isFloor)
    SpotModels::Lift(Child(object, name + "Lift", {point.place.liftShift, 0.0f, 0.0f}).AddComponent<engine::Model>());

  const auto upgrades = point.Upgrades();
  for (std::size_t entry = 0; entry < upgrades.size(); ++entry) {
    SceneObject& model = Child(object, name + "Model" + std::to_string(entry));
    SpotModels::Build(model.AddComponent<engine::Model>(), point.look, entry);
    model.SetActive(false);
    OfficeInstance::Info info;
    info.index = upgrades[entry].index;
    info.price = prices[static_cast<std::size_t>(info.index)];
    info.model = &model;
    // Each upgrade replaces the one before it.
    info.removeModel = entry > 0 ? instance.furnitures.back().furnitureInfo.model : nullptr;
    instance.furnitures.push_back({info});
  }

  SceneObject& pad = Child(object, name + "Empty", {0.0f, 0.015f, 0.0f});
  pad.AddComponent<engine::Model>().AddPart(
      engine::ModelPart::Make(engine::Primitive::Cylinder, glm::vec3(0.0f), {1.4f, 0.02f, 1.4f}, kPad));
  pad.SetActive(false);
  instance._empty = &pad;
  instance._updateEffect = &Child(object, name + "Effect", {0.0f, 1.0f, 0.0f})
                                .AddComponent<engine::ParticleEffect>(engine::ParticleSettings::Sparkle(),
                                                                      static_cast<std::uint32_t>(200 + spot));
  BuildPanel(instance, object, point, camera);
  instance._buyButton->OnClick().Subscribe([&instance, isFloor] {
    if (isFloor)
      instance.FloorUpdateButton();
    else
      instance.UpdateButton();
  });
  // The coins missing show above the offer's card.
  MissingCoinsTag& missing = MissingCoinsTag::Build(*instance._border->Object().Parent(), name + "Missing",
                                                    {{0.5f, 1.0f}, {0.0f, 56.0f}, {230.0f, 84.0f}}, reducedMotion);
  CueClips::OnPriceRefused(instance.OnRefused, instance._priceText->Object(), instance._lockObject, missing,
                           reducedMotion);
  // Bought furniture pops in: the model the purchase showed grows past its size and settles.
  if (!isFloor && !reducedMotion) {
    for (const OfficeInstance::Furniture& entry : instance.furnitures)
      entry.furnitureInfo.model->AddComponent<engine::AnimationPlayer>().AddClip("pop", CueClips::PopIn(0.45f));
    instance.OnPurchased.Subscribe([&instance] {
      for (const OfficeInstance::Furniture& entry : instance.furnitures)
        if (entry.furnitureInfo.model->ActiveSelf())
          entry.furnitureInfo.model->GetComponent<engine::AnimationPlayer>()->Play("pop");
    });
  }
  // A floor upgrade is offered only once its floor is complete.
  if (isFloor) object.SetActive(false);
  return {&instance, instance._buyButton->Object().Parent()};
}

}  // namespace officescene
