#include "game/scene/DamageNoticePanelBuilder.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/look/Palette.h"
#include "game/look/SheetKit.h"
#include "game/look/WidgetKit.h"
#include "game/ui/DamageNoticeUI.h"

namespace officescene {

DamageNoticeUI& DamageNoticePanelBuilder::Build(engine::SceneObject& canvas) {
  auto& notice = canvas.GetScene().CreateObject("DamageNotice").AddComponent<DamageNoticeUI>();
  engine::SceneObject& card =
      SheetKit::Sheet(canvas, "DamageNoticePanel", {{0.5f, 0.5f}, {0.0f, 100.0f}, {900.0f, 760.0f}}, notice._panel);
  WidgetKit::Label(card, "DamageNoticeTitle", "Your save was damaged", 60.0f, Palette::Ink,
                   {{0.5f, 1.0f}, {0.0f, -90.0f}, {800.0f, 90.0f}});
  // A sentence that names a file path: the label shrinks it to its box.
  notice._text = &WidgetKit::Fit(WidgetKit::Label(card, "DamageNoticeText", "", 46.0f, Palette::SoftInk,
                                                  {{0.5f, 0.5f}, {0.0f, 10.0f}, {820.0f, 420.0f}}, false));
  engine::ui::Button& close = WidgetKit::Button(card, "DamageNoticeCloseButton", Palette::PayGreen,
                                                {{0.5f, 0.0f}, {0.0f, 110.0f}, {440.0f, 130.0f}});
  WidgetKit::Label(close.Object(), "DamageNoticeCloseLabel", "OK", 54.0f, Palette::White,
                   {{0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 100.0f}});
  close.OnClick().Subscribe([&notice] { notice.CloseButton(); });
  notice._panel->SetActive(false);
  return notice;
}

}  // namespace officescene
