#pragma once
#include "game/scene/SettingsPanelBuilder.h"

namespace engine {
class SceneObject;
}
class SaveTransferUI;

namespace officescene {

// The settings panel's save carrier (`SaveTransfer`, bound to the panel's
// export and import buttons and its message line) and its confirmation
// panel, a card over everything: `ImportConfirmPanel`
// (`ImportConfirmPanelSheet`) with `ImportConfirmTitle`, `ImportConfirmText`
// (what the imported save holds), `ImportCancelButton` and
// `ImportConfirmButton`. Built after the settings panel, so that it covers it.
class ImportConfirmPanelBuilder {
 public:
  static SaveTransferUI& Build(engine::SceneObject& canvas, const SettingsPanelBuilder::Built& settings);
};

}  // namespace officescene
