#pragma once
#include "engine/Component.h"

namespace engine {
class Container;
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine
class IProfileStorage;
class SoundManagerController;

// Tells the player, in one sentence on a card at the start, when the stored
// save was found damaged: what the game played instead, and where the
// damaged copy is kept. The card's button, bound in the scene to
// CloseButton, hides it.
class DamageNoticeUI : public engine::Component {
 public:
  void Inject(engine::Container& container);
  void CloseButton();

  // Scene data.
  engine::SceneObject* _panel = nullptr;
  engine::ui::Text* _text = nullptr;

 protected:
  void Start() override;

 private:
  IProfileStorage* _profileStorage = nullptr;
  SoundManagerController* _soundManager = nullptr;
};
