#include "game/look/SheetKit.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "game/look/Palette.h"
#include "game/look/WidgetKit.h"

namespace officescene {

namespace {

using engine::ui::Sprite;

constexpr float kCorner = 56.0f;
// The bottom sheet reaches past the screen's edge, so its lower corners never show.
constexpr float kBelowEdge = 60.0f;

}  // namespace

engine::SceneObject& SheetKit::Sheet(engine::SceneObject& canvas, const std::string& name, const Placement& at,
                                     engine::SceneObject*& root) {
  root = &WidgetKit::Group(canvas, name, at).Object();
  const Placement fill{{0.5f, 0.5f}, {0.0f, 0.0f}, at.size};
  Placement shadow = fill;
  shadow.position.y -= 10.0f;
  shadow.size += glm::vec2(12.0f);
  WidgetKit::Image(*root, {}, Sprite::Panel, Palette::DropShadow, shadow).SetCornerRadius(kCorner + 6.0f);
  engine::ui::Image& sheet = WidgetKit::Image(*root, name + "Sheet", Sprite::Panel, Palette::Paper, fill);
  sheet.SetCornerRadius(kCorner);
  // The sheet keeps presses from reaching the cards or buttons under it.
  sheet.SetRaycastTarget(true);
  return sheet.Object();
}

engine::SceneObject& SheetKit::BottomSheet(engine::SceneObject& canvas, const std::string& name, float height,
                                           engine::SceneObject*& root) {
  engine::SceneObject& sheet =
      Sheet(canvas, name, {{0.5f, 0.0f}, {0.0f, -kBelowEdge}, {1080.0f, height + kBelowEdge}, {0.5f, 0.0f}}, root);
  // A grip at the top, as phones draw their sheets.
  WidgetKit::Image(sheet, {}, Sprite::Bar, Palette::Track, {{0.5f, 1.0f}, {0.0f, -26.0f}, {130.0f, 14.0f}});
  return sheet;
}

engine::ui::Button& SheetKit::CloseButton(engine::SceneObject& sheet, const std::string& name) {
  engine::ui::Button& button = WidgetKit::Button(sheet, name, Palette::CloseGrey,
                                                 {{1.0f, 1.0f}, {-96.0f, -96.0f}, {136.0f, 136.0f}}, Sprite::Circle);
  WidgetKit::Image(button.Object(), {}, Sprite::Close, Palette::Ink, {{0.5f, 0.5f}, {0.0f, 0.0f}, {52.0f, 52.0f}});
  return button;
}

}  // namespace officescene
