#include "game/scene/HirePanelBuilder.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/look/Palette.h"
#include "game/look/SheetKit.h"
#include "game/look/WidgetKit.h"
#include "game/ui/HireEmployeeUI.h"

namespace officescene {

HireEmployeeUI& HirePanelBuilder::Build(engine::SceneObject& canvas) {
  using engine::ui::Sprite;
  // Filled in by the Sheet call, so it may only be used after it.
  engine::SceneObject* root = nullptr;
  engine::SceneObject& card =
      SheetKit::Sheet(canvas, "HirePanel", {{0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 760.0f}}, root);
  auto& panel = root->AddComponent<HireEmployeeUI>();
  WidgetKit::Label(card, "HireTitle", "Hire", 64.0f, Palette::Ink, {{0.5f, 1.0f}, {0.0f, -96.0f}, {500.0f, 90.0f}});
  panel._employeeImage = &WidgetKit::Image(card, "HireImage", Sprite::FaceHappy, Palette::FaceYellow,
                                           {{0.5f, 0.5f}, {0.0f, 40.0f}, {220.0f, 220.0f}});
  WidgetKit::Image(card, {}, Sprite::Coin, Palette::White, {{0.5f, 0.0f}, {-80.0f, 250.0f}, {70.0f, 70.0f}});
  panel._coin = &WidgetKit::Fit(WidgetKit::Label(card, "HirePriceLabel", "", 56.0f, Palette::Ink,
                                                 {{0.5f, 0.0f}, {40.0f, 250.0f}, {200.0f, 80.0f}}));
  // Measured from the card's bottom edge the button covers 52 to 188, below the price line that
  // starts at 210.
  panel._hireButton =
      &WidgetKit::Button(card, "HireButton", Palette::PayGreen, {{0.5f, 0.0f}, {0.0f, 120.0f}, {420.0f, 136.0f}});
  WidgetKit::Label(panel._hireButton->Object(), "HireButtonLabel", "Hire", 52.0f, Palette::White,
                   {{0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 80.0f}});
  panel._closeBtn = &SheetKit::CloseButton(card, "HireCloseButton");
  // Hiding the root hides the whole dialog, so it starts closed.
  root->SetActive(false);
  return panel;
}

}  // namespace officescene
