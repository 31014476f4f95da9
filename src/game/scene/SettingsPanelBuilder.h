#pragma once
#include <string>

#include "engine/ui/Sprite.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine


namespace officescene {

// The settings panel: a bottom sheet with its title, one row per setting
// and its close button. It covers the task board and the buttons, and on a
// screen that frames the room lower (1080 x 1920) the front desks as well:
// the sheet takes every tap that lands on it, so a desk under it neither
// hires nor opens, and while it is open a tap on an employee it leaves in
// sight opens no panel over it.
//
// Each row is a wide button with an icon and its name on the left; a switch
// row (`MusicToggle` "Music", `SoundToggle` "Sound") ends in a switch that
// reads off (grey, knob left, "OFF") until its on-indicator
// (`MusicToggleOn`, `SoundToggleOn`: green, knob right, "ON") is shown over
// it; `VibrationToggle` "Vibration" is the third, `ReduceMotionToggle`
// "Reduce motion" the fourth. A new setting is one more
// row: `Row` for an action, `SwitchRow` for a setting that is on or off, at
// the next index.
//
// The last row carries the save to another device: `ExportSaveButton`
// "Export save" and `ImportSaveButton` "Import save" side by side, with the
// line under them that says how the last one went (`SaveTransferMessage`).
class SettingsPanelBuilder {
 public:
  struct Built {
    engine::SceneObject* panel = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* musicToggle = nullptr;
    engine::ui::Button* soundToggle = nullptr;
    engine::ui::Button* vibrationToggle = nullptr;
    engine::ui::Button* reduceMotionToggle = nullptr;
    engine::SceneObject* musicOn = nullptr;
    engine::SceneObject* soundOn = nullptr;
    engine::SceneObject* vibrationOn = nullptr;
    engine::SceneObject* reduceMotionOn = nullptr;
    engine::ui::Button* exportSave = nullptr;
    engine::ui::Button* importSave = nullptr;
    engine::ui::Text* transferMessage = nullptr;
  };
  static Built Build(engine::SceneObject& canvas);

  // Row `index` (from 0, top down) of the sheet: a button named `name` with
  // `icon` and `label` (labelled `name` + "Label").
  static engine::ui::Button& Row(engine::SceneObject& sheet, const std::string& name, const std::string& label,
                                 engine::ui::Sprite icon, int index);
  // A row with a switch; `on` is its on-indicator, `name` + "On".
  static engine::ui::Button& SwitchRow(engine::SceneObject& sheet, const std::string& name, const std::string& label,
                                       engine::ui::Sprite icon, int index, engine::SceneObject*& on);

  // Half of row `index` (side -1 the left, 1 the right): a button with its label in the middle.
  static engine::ui::Button& HalfRow(engine::SceneObject& sheet, const std::string& name, const std::string& label,
                                     int index, int side);
};

}  // namespace officescene
