#pragma once

#include "game/scene/SettingsPanelBuilder.h"

namespace engine {
class SceneObject;
}
class EmployeeInfoUI;
class EmployeeInstanceManager;
class GamePlayUI;

namespace officescene {

// The heads-up display on the screen canvas: the coins (with the "coin"
// pulse) near the top right, where the payout coins fly, the tasks done and
// the settings button along the top; pay-all with its cost and tap-to-work
// above the task board; the developer's coin button under the coins. The
// panels it opens are built after the board, so that they cover it, and
// handed to the HUD by the caller.
class HudBuilder {
 public:
  // The top edge of the pay-all and tap-to-work row, in canvas units from
  // the bottom of the screen: where the office's picture ends.
  static constexpr float ActionRowTop = 460.0f;

  static GamePlayUI& Build(engine::SceneObject& canvas, EmployeeInstanceManager& roster, bool developerControls,
                           bool reducedMotion);
  // Hands the HUD the panels it opens and closes.
  static void AttachPanels(GamePlayUI& hud, EmployeeInfoUI& infoPanel, const SettingsPanelBuilder::Built& settings);
};

}  // namespace officescene
