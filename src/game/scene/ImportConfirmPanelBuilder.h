#pragma once
#include "game/scene/SettingsPanelBuilder.h"

namespace engine {
class SceneObject;
}
class SaveTransferUI;

namespace officescene {

// The settings panel's save carrier (`SaveTransfer`, bound to the panel's
// export and import buttons and its message line) and its confirmation
// panel, a card just above the settings sheet, part of the settings panel
// (closing the settings hides it too): `ImportConfirmPanel`
// (`ImportConfirmPanelSheet`) with `ImportConfirmTitle`, `ImportConfirmText`
// (what the imported save holds), `ImportCancelButton` and
// `ImportConfirmButton`. Built after the settings panel's rows, so that it
// is drawn over anything it reaches.
class ImportConfirmPanelBuilder {
 public:
  static SaveTransferUI& Build(engine::SceneObject& canvas, const SettingsPanelBuilder::Built& settings);
};

}  // namespace officescene
