#include "game/scene/OfflineIncomePanelBuilder.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/look/Palette.h"
#include "game/look/SheetKit.h"
#include "game/look/WidgetKit.h"
#include "game/ui/OfflineIncome.h"

namespace officescene {

OfflineIncome& OfflineIncomePanelBuilder::Build(engine::SceneObject& canvas) {
  auto& income = canvas.GetScene().CreateObject("OfflineIncome").AddComponent<OfflineIncome>();
  engine::SceneObject& card =
      SheetKit::Sheet(canvas, "OfflineIncomePanel", {{0.5f, 0.5f}, {0.0f, 100.0f}, {900.0f, 680.0f}}, income._panel);
  WidgetKit::Label(card, "OfflineIncomeTitle", "Welcome back!", 66.0f, Palette::Ink,
                   {{0.5f, 1.0f}, {0.0f, -90.0f}, {780.0f, 90.0f}});
  WidgetKit::Label(card, "OfflineIncomeText", "While you were away, your team earned", 40.0f, Palette::SoftInk,
                   {{0.5f, 1.0f}, {0.0f, -190.0f}, {800.0f, 70.0f}}, false);
  // The amount reads on from the coin and has the card's width for a long number.
  WidgetKit::Image(card, "OfflineIncomeCoin", engine::ui::Sprite::Coin, Palette::White,
                   {{0.5f, 1.0f}, {-200.0f, -300.0f}, {110.0f, 110.0f}});
  income._incomeText = &WidgetKit::Fit(WidgetKit::Label(card, "OfflineIncomeAmount", "0", 80.0f, Palette::Ink,
                                                        {{0.5f, 1.0f}, {137.0f, -300.0f}, {520.0f, 110.0f}}));
  income._incomeText->SetAlignment(engine::ui::HorizontalAlign::Left, engine::ui::VerticalAlign::Middle);
  // The time away, on a pill of its own under the amount it earned.
  engine::ui::Image& away = WidgetKit::Image(card, "OfflineIncomeAwayPill", engine::ui::Sprite::Bar, Palette::Track,
                                             {{0.5f, 1.0f}, {0.0f, -415.0f}, {560.0f, 72.0f}});
  income._awayText = &WidgetKit::Fit(WidgetKit::Label(away.Object(), "OfflineIncomeAway", "", 40.0f, Palette::Ink,
                                                      {{0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 60.0f}}));
  engine::ui::Button& close = WidgetKit::Button(card, "OfflineIncomeCloseButton", Palette::PayGreen,
                                                {{0.5f, 0.0f}, {0.0f, 110.0f}, {440.0f, 140.0f}});
  WidgetKit::Label(close.Object(), "OfflineIncomeCloseLabel", "Collect", 54.0f, Palette::White,
                   {{0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 100.0f}});
  close.OnClick().Subscribe([&income] { income.CloseButton(); });
  income._panel->SetActive(false);
  return income;
}

}  // namespace officescene
