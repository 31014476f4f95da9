#include "game/scene/SettingsPanelBuilder.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/look/Palette.h"
#include "game/look/SheetKit.h"
#include "game/look/WidgetKit.h"

namespace officescene {

namespace {

using engine::ui::Sprite;

// Rows start under the title and follow each other down the sheet.
constexpr float kFirstRow = -250.0f;
constexpr float kRowStep = 170.0f;
constexpr glm::vec2 kRowSize{900.0f, 144.0f};
constexpr glm::vec2 kSwitchSize{190.0f, 96.0f};
constexpr float kKnob = 80.0f;
constexpr int kRows = 5;
// The save row's two buttons share a row's width.
constexpr float kHalfGap = 20.0f;
constexpr glm::vec2 kHalfRowSize{(kRowSize.x - kHalfGap) / 2, kRowSize.y};
// Two lines of small text under the last row: a desktop export names its file.
constexpr float kMessageHeight = 110.0f;
constexpr float kLastRow = kFirstRow - kRowStep * (kRows - 1);
constexpr float kSheetHeight = -kLastRow + 140.0f + kMessageHeight;

// A switch's track with its knob at one end and its state written on the
// other, so that on and off read without knowing the colours.
engine::SceneObject& SwitchFace(engine::SceneObject& row, const std::string& name, bool on) {
  const glm::vec4& track = on ? Palette::PayGreen : Palette::Track;
  engine::SceneObject& face =
      WidgetKit::Image(row, name, Sprite::Bar, track, {{1.0f, 0.5f}, {-40.0f - kSwitchSize.x / 2, 0.0f}, kSwitchSize})
          .Object();
  const float knobX = (kSwitchSize.x - kKnob) / 2 - 8.0f;
  WidgetKit::Image(face, {}, Sprite::Circle, Palette::White,
                   {{0.5f, 0.5f}, {on ? knobX : -knobX, 0.0f}, {kKnob, kKnob}});
  WidgetKit::Label(face, {}, on ? "ON" : "OFF", 34.0f, on ? Palette::White : Palette::SoftInk,
                   {{0.5f, 0.5f}, {on ? -36.0f : 36.0f, 0.0f}, {100.0f, 60.0f}});
  return face;
}

}  // namespace

engine::ui::Button& SettingsPanelBuilder::Row(engine::SceneObject& sheet, const std::string& name,
                                              const std::string& label, Sprite icon, int index) {
  engine::ui::Button& row = WidgetKit::Button(
      sheet, name, Palette::CloseGrey,
      {{0.5f, 1.0f}, {0.0f, kFirstRow - kRowStep * static_cast<float>(index)}, kRowSize}, Sprite::Panel);
  WidgetKit::Image(row.Object(), {}, icon, Palette::Ink, {{0.0f, 0.5f}, {90.0f, 0.0f}, {84.0f, 84.0f}});
  WidgetKit::Label(row.Object(), name + "Label", label, 52.0f, Palette::Ink,
                   {{0.0f, 0.5f}, {330.0f, 0.0f}, {340.0f, 80.0f}})
      .SetAlignment(engine::ui::HorizontalAlign::Left, engine::ui::VerticalAlign::Middle);
  return row;
}

engine::ui::Button& SettingsPanelBuilder::HalfRow(engine::SceneObject& sheet, const std::string& name,
                                                  const std::string& label, int index, int side) {
  const float x = static_cast<float>(side) * (kHalfRowSize.x + kHalfGap) / 2;
  engine::ui::Button& half = WidgetKit::Button(
      sheet, name, Palette::CloseGrey,
      {{0.5f, 1.0f}, {x, kFirstRow - kRowStep * static_cast<float>(index)}, kHalfRowSize}, Sprite::Panel);
  WidgetKit::Label(half.Object(), name + "Label", label, 52.0f, Palette::Ink,
                   {{0.5f, 0.5f}, {0.0f, 0.0f}, {kHalfRowSize.x - 30.0f, 80.0f}});
  return half;
}

engine::ui::Button& SettingsPanelBuilder::SwitchRow(engine::SceneObject& sheet, const std::string& name,
                                                    const std::string& label, Sprite icon, int index,
                                                    engine::SceneObject*& on) {
  engine::ui::Button& row = Row(sheet, name, label, icon, index);
  SwitchFace(row.Object(), {}, false);
  on = &SwitchFace(row.Object(), name + "On", true);
  return row;
}

SettingsPanelBuilder::Built SettingsPanelBuilder::Build(engine::SceneObject& canvas) {
  Built built;
  engine::SceneObject& sheet = SheetKit::BottomSheet(canvas, "SettingsPanel", kSheetHeight, built.panel);
  WidgetKit::Label(sheet, "SettingsTitle", "Settings", 64.0f, Palette::Ink,
                   {{0.5f, 1.0f}, {0.0f, -96.0f}, {600.0f, 90.0f}});
  built.musicToggle = &SwitchRow(sheet, "MusicToggle", "Music", Sprite::Music, 0, built.musicOn);
  built.soundToggle = &SwitchRow(sheet, "SoundToggle", "Sound", Sprite::Speaker, 1, built.soundOn);
  built.vibrationToggle = &SwitchRow(sheet, "VibrationToggle", "Vibration", Sprite::Vibrate, 2, built.vibrationOn);
  // The star of the effects that keep still.
  built.reduceMotionToggle =
      &SwitchRow(sheet, "ReduceMotionToggle", "Reduce motion", Sprite::Star, 3, built.reduceMotionOn);
  built.exportSave = &HalfRow(sheet, "ExportSaveButton", "Export save", 4, -1);
  built.importSave = &HalfRow(sheet, "ImportSaveButton", "Import save", 4, 1);
  // Where an export went is worth reading on a small phone: ink, not the soft
  // grey of a hint, and a long path shrinks to the sheet's width.
  built.transferMessage =
      &WidgetKit::Fit(WidgetKit::Label(sheet, "SaveTransferMessage", "", 40.0f, Palette::Ink,
                                       {{0.5f, 1.0f},
                                        {0.0f, kLastRow - kRowSize.y / 2 - 20.0f - kMessageHeight / 2},
                                        {kRowSize.x + 60.0f, kMessageHeight}},
                                       false));
  built.closeButton = &SheetKit::CloseButton(sheet, "SettingsCloseButton");
  built.panel->SetActive(false);
  return built;
}

}  // namespace officescene
