#include "game/scene/NextGoalBuilder.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/office/OfficeCatalog.h"
#include "game/scene/FurniturePictures.h"
#include "game/scene/NextGoalFace.h"
#include "game/scene/NextGoalFocus.h"
#include "game/scene/RoomView.h"
#include "game/cues/NextGoalGlow.h"
#include "game/scene/NextGoalPicture.h"
#include "game/scene/NextGoalPlacement.h"
#include "game/look/Palette.h"
#include "game/look/WidgetKit.h"
#include "game/ui/NextGoal.h"

namespace officescene {

namespace {

using engine::SceneObject;
using engine::ui::HorizontalAlign;
using engine::ui::Sprite;
using engine::ui::VerticalAlign;

// A finger wide on a small phone, and narrow enough to keep clear of the
// offers along the back wall on a 9:16 screen.
constexpr glm::vec2 kSize{300.0f, 132.0f};
constexpr float kGlow = 10.0f;
constexpr float kDisc = 84.0f;
// The offers' pictures are drawn for a card about 210 units wide.
constexpr float kPictureScale = 0.4f;
// Where the words start, right of the picture, and the three lines under
// one another: what it is, the price, the bar.
constexpr float kText = 108.0f;
constexpr float kTextWidth = kSize.x - kText - 14.0f;
constexpr float kCaptionLine = -30.0f;
constexpr float kPriceLine = -82.0f;
constexpr float kBarLine = -119.0f;

engine::ui::Text& Left(engine::ui::Text& label) {
  label.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
  return label;
}

Placement Centred(glm::vec2 at, glm::vec2 size) { return {{0.5f, 0.5f}, at, size}; }

// The desk's person, head and shoulders, as the information panel draws them.
void BuildFace(SceneObject& disc, NextGoalFace& face) {
  face._face = &WidgetKit::Group(disc, {}, Centred({0.0f, 0.0f}, {kDisc, kDisc})).Object();
  face._body =
      &WidgetKit::Image(*face._face, {}, Sprite::Panel, Palette::White, {{0.5f, 0.0f}, {0.0f, 16.0f}, {58.0f, 34.0f}});
  face._hair = &WidgetKit::Image(*face._face, {}, Sprite::Circle, Palette::Ink, Centred({0.0f, 14.0f}, {48.0f, 44.0f}));
  face._head =
      &WidgetKit::Image(*face._face, {}, Sprite::Circle, Palette::White, Centred({0.0f, 8.0f}, {42.0f, 42.0f}));
}

// Every furniture upgrade's picture, as the offers' cards draw them, small
// enough for the disc; the one on offer shows.
SceneObject& BuildPictures(SceneObject& disc, NextGoal& goal) {
  SceneObject& pictures = WidgetKit::Group(disc, {}, Centred({0.0f, 0.0f}, {kDisc, kDisc})).Object();
  pictures.SetLocalScale(glm::vec3(kPictureScale, kPictureScale, 1.0f));
  auto& shown = pictures.AddComponent<NextGoalPicture>();
  shown._goal = &goal;
  for (const OfficeCatalog::PurchasePoint& point : OfficeCatalog::PurchasePoints()) {
    if (point.IsFloor()) continue;
    const auto upgrades = point.Upgrades();
    for (std::size_t entry = 0; entry < upgrades.size(); ++entry) {
      SceneObject& picture = FurniturePictures::Build(pictures, {}, point.look, entry);
      picture.SetActive(false);
      shown._pictures.emplace_back(upgrades[entry].index, &picture);
    }
  }
  return pictures;
}

}  // namespace

NextGoal& NextGoalBuilder::Build(SceneObject& canvas, SceneObject& rig, bool reducedMotion) {
  auto& goal = canvas.GetScene().CreateObject("NextGoalOffers").AddComponent<NextGoal>();
  // The button's own image is an invisible hit area, so that the glow can lie under the face.
  goal._button =
      &WidgetKit::Button(canvas, "NextGoal", glm::vec4(0.0f), {{0.0f, 1.0f}, {0.0f, 0.0f}, kSize, {0.0f, 1.0f}});
  SceneObject& chip = goal._button->Object();
  goal._chip = &chip;
  auto& glow = WidgetKit::Image(chip, "NextGoalGlow", Sprite::Bar, Palette::Gold,
                                Centred({0.0f, 0.0f}, kSize + glm::vec2(2.0f * kGlow)));
  auto& breath = glow.Object().AddComponent<NextGoalGlow>();
  breath._glow = &glow;
  breath._color = Palette::Gold;
  breath._reducedMotion = reducedMotion;
  goal._glow = &glow.Object();
  WidgetKit::Image(chip, {}, Sprite::Bar, Palette::DropShadow, Centred({0.0f, -6.0f}, kSize));
  WidgetKit::Image(chip, {}, Sprite::Bar, Palette::Paper, Centred({0.0f, 0.0f}, kSize));

  SceneObject& disc = WidgetKit::Image(chip, "NextGoalIcon", Sprite::Circle, Palette::Carpet,
                                       {{0.0f, 0.5f}, {14.0f + kDisc * 0.5f, 0.0f}, {kDisc, kDisc}})
                          .Object();
  auto& face = chip.AddComponent<NextGoalFace>();
  face._goal = &goal;
  BuildFace(disc, face);
  // A level's arrow sits on the face's shoulder; the lift's fills the disc.
  goal._icons[static_cast<int>(NextGoal::Kind::Level)] =
      &WidgetKit::Image(disc, {}, Sprite::ArrowUp, Palette::UpgradeViolet, Centred({28.0f, -26.0f}, {40.0f, 40.0f}))
           .Object();
  goal._icons[static_cast<int>(NextGoal::Kind::Furniture)] = &BuildPictures(disc, goal);
  goal._icons[static_cast<int>(NextGoal::Kind::Lift)] =
      &WidgetKit::Image(disc, {}, Sprite::ArrowUp, Palette::UpgradeViolet, Centred({0.0f, 0.0f}, {60.0f, 60.0f}))
           .Object();

  goal._caption =
      &Left(WidgetKit::Label(chip, "NextGoalCaption", "", 36.0f, Palette::SoftInk,
                             {{0.0f, 1.0f}, {kText + kTextWidth * 0.5f, kCaptionLine}, {kTextWidth, 44.0f}}));
  WidgetKit::Image(chip, {}, Sprite::Coin, Palette::White, {{0.0f, 1.0f}, {kText + 20.0f, kPriceLine}, {42.0f, 42.0f}});
  goal._price = &Left(WidgetKit::Fit(WidgetKit::Label(
      chip, "NextGoalPrice", "", 46.0f, Palette::Ink,
      {{0.0f, 1.0f}, {kText + 48.0f + (kTextWidth - 48.0f) * 0.5f, kPriceLine}, {kTextWidth - 48.0f, 56.0f}})));
  const Placement track{{0.0f, 1.0f}, {kText + kTextWidth * 0.5f, kBarLine}, {kTextWidth, 12.0f}};
  WidgetKit::Image(chip, {}, Sprite::Bar, Palette::Track, track);
  goal._bar = &WidgetKit::Image(chip, "NextGoalBar", Sprite::Bar, Palette::PayGreen, track);
  goal._bar->SetFillMethod(engine::ui::FillMethod::Horizontal);

  auto& placement = chip.AddComponent<NextGoalPlacement>();
  placement._chip = chip.GetComponent<engine::ui::Widget>();
  const engine::Scene& scene = canvas.GetScene();
  placement._first = scene.Find("SettingsButton")->GetComponent<engine::ui::Widget>();
  placement._left = scene.Find("TasksDonePanel")->GetComponent<engine::ui::Widget>();
  placement._right = scene.Find("CoinPanel")->GetComponent<engine::ui::Widget>();

  auto& focus = goal.Object().AddComponent<NextGoalFocus>();
  focus._goal = &goal;
  focus._rig = &rig;
  focus._roomView = scene.Find("MainCamera")->GetComponent<RoomView>();
  focus._reducedMotion = reducedMotion;
  chip.SetActive(false);
  return goal;
}

}  // namespace officescene
