#include "game/scene/SettingsPanelBuilder.h"

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/scene/Palette.h"
#include "game/scene/SheetKit.h"
#include "game/scene/WidgetKit.h"

namespace officescene {

SettingsPanelBuilder::Built SettingsPanelBuilder::Build(engine::SceneObject& canvas) {
  Built built;
  engine::SceneObject& sheet = SheetKit::BottomSheet(canvas, "SettingsPanel", 320.0f, built.panel);
  WidgetKit::Label(sheet, "SettingsTitle", "Settings", 64.0f, Palette::Ink,
                   {{0.5f, 1.0f}, {0.0f, -96.0f}, {600.0f, 90.0f}});
  built.closeButton = &SheetKit::CloseButton(sheet, "SettingsCloseButton");
  built.panel->SetActive(false);
  return built;
}

}  // namespace officescene
