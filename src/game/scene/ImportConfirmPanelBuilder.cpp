#include "game/scene/ImportConfirmPanelBuilder.h"

#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/look/Palette.h"
#include "game/look/SheetKit.h"
#include "game/look/WidgetKit.h"
#include "game/ui/SaveTransferUI.h"

namespace officescene {

namespace {

constexpr float kCardHeight = 500.0f;
constexpr float kAboveSettings = 30.0f;

engine::ui::Button& Choice(engine::SceneObject& card, const std::string& name, const std::string& words,
                           const glm::vec4& color, float x) {
  engine::ui::Button& button = WidgetKit::Button(card, name, color, {{0.5f, 0.0f}, {x, 110.0f}, {360.0f, 130.0f}});
  WidgetKit::Label(button.Object(), name + "Label", words, 50.0f, Palette::White,
                   {{0.5f, 0.5f}, {0.0f, 0.0f}, {330.0f, 100.0f}});
  return button;
}

}  // namespace

SaveTransferUI& ImportConfirmPanelBuilder::Build(engine::SceneObject& canvas,
                                                 const SettingsPanelBuilder::Built& settings) {
  auto& transfer = canvas.GetScene().CreateObject("SaveTransfer").AddComponent<SaveTransferUI>();
  transfer._message = settings.transferMessage;
  settings.exportSave->OnClick().Subscribe([&transfer] { transfer.ExportSave(); });
  settings.importSave->OnClick().Subscribe([&transfer] { transfer.ImportSave(); });

  // Just above the settings sheet, clear of its rows, and closed with it.
  engine::SceneObject& card = SheetKit::Sheet(
      *settings.panel, "ImportConfirmPanel",
      {{0.5f, 1.0f}, {0.0f, kAboveSettings + kCardHeight / 2}, {920.0f, kCardHeight}}, transfer._confirmPanel);
  WidgetKit::Label(card, "ImportConfirmTitle", "Replace this office?", 62.0f, Palette::Ink,
                   {{0.5f, 1.0f}, {0.0f, -90.0f}, {820.0f, 90.0f}});
  transfer._confirmText = &WidgetKit::Label(card, "ImportConfirmText", "", 40.0f, Palette::Ink,
                                            {{0.5f, 1.0f}, {0.0f, -225.0f}, {840.0f, 130.0f}}, false);
  Choice(card, "ImportCancelButton", "Cancel", Palette::WorkBlue, -210.0f).OnClick().Subscribe([&transfer] {
    transfer.CancelImport();
  });
  Choice(card, "ImportConfirmButton", "Replace", Palette::PayGreen, 210.0f).OnClick().Subscribe([&transfer] {
    transfer.ConfirmImport();
  });
  transfer._confirmPanel->SetActive(false);
  return transfer;
}

}  // namespace officescene
