/*
 * Builds the settings sheet and returns pointers to the parts its user needs. No click handlers
 * are attached and the on-dots are not matched to any setting here; that is left to the caller,
 * who gets the buttons and dots in Built. The panel is returned hidden.
 */
#include "game/scene/SettingsPanelBuilder.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/Palette.h"
#include "game/scene/SheetKit.h"
#include "game/scene/WidgetKit.h"

namespace officescene {

namespace {

using engine::ui::Sprite;

// A round toggle with its icon and, in its corner, a green dot while it is on.
engine::ui::Button& Toggle(engine::SceneObject& sheet, const std::string& name, Sprite icon, float x,
                           engine::SceneObject*& on) {
  // Only the horizontal place varies: at -130 and 130, two buttons of 170 leave a gap of 90.
  engine::ui::Button& button =
      WidgetKit::Button(sheet, name, Palette::Paper, {{0.5f, 1.0f}, {x, -260.0f}, {170.0f, 170.0f}}, Sprite::Circle);
  WidgetKit::Image(button.Object(), {}, icon, Palette::Ink, {{0.5f, 0.5f}, {0.0f, 0.0f}, {96.0f, 96.0f}});
  // The dot is a separate object handed out through `on`, so it can be switched without touching
  // the button.
  on = &WidgetKit::Image(button.Object(), name + "On", Sprite::Circle, Palette::PayGreen,
                         {{1.0f, 1.0f}, {-22.0f, -22.0f}, {52.0f, 52.0f}})
            .Object();
  return button;
}

}  // namespace

SettingsPanelBuilder::Built SettingsPanelBuilder::Build(engine::SceneObject& canvas) {
  Built built;
  engine::SceneObject& sheet = SheetKit::BottomSheet(canvas, "SettingsPanel", 460.0f, built.panel);
  WidgetKit::Label(sheet, "SettingsTitle", "Settings", 64.0f, Palette::Ink,
                   {{0.5f, 1.0f}, {0.0f, -96.0f}, {600.0f, 90.0f}});
  built.musicToggle = &Toggle(sheet, "MusicToggle", Sprite::Music, -130.0f, built.musicOn);
  built.soundToggle = &Toggle(sheet, "SoundToggle", Sprite::Speaker, 130.0f, built.soundOn);
  built.closeButton = &SheetKit::CloseButton(sheet, "SettingsCloseButton");
  // `built.panel` was filled in by BottomSheet above; it is the root, so the shadow goes with the
  // sheet.
  built.panel->SetActive(false);
  return built;
}

}  // namespace officescene
