#pragma once
#include "engine/Component.h"

namespace engine {
class Container;
class LocalClock;
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine
class GamePlayUI;
class IProfileStorage;
class SoundManagerController;

// Credits the player once at start-up for the time the game was closed: a
// tenth of the coins earned since the last award for every hour away,
// counted in whole minutes, without a cap. The coins arrive when the panel
// shows, with the time away beside them; its close button, bound in the
// scene to CloseButton, only plays the coin sound and hides it. Nothing is
// awarded while the tutorial runs.
class OfflineIncome : public engine::Component {
 public:
  void Inject(engine::Container& container);

  void CalculateOfflineIncome();
  void CloseButton();

  // Scene data.
  engine::SceneObject* _panel = nullptr;
  engine::ui::Text* _incomeText = nullptr;
  engine::ui::Text* _awayText = nullptr;  // how long the player was away

 protected:
  void Start() override;

 private:
  IProfileStorage* _profileStorage = nullptr;
  // The coin sound needs no more than the sound interface, which the sound
  // component serves; this holds it through that interface.
  SoundManagerController* _soundManager = nullptr;
  GamePlayUI* _gamePlayUI = nullptr;
  const engine::LocalClock* _clock = nullptr;  // now, to measure the time away
};
