#include "game/scene/KeyShortcuts.h"

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/presentation/SoundManager.h"

namespace officescene {

void KeyShortcuts::Update() {
  const engine::Input& input = GetScene().GetInput();
  if (input.GetKeyDown("M")) _sound->MuteToggle();
  const Layer* top = Top();
  if (!top) return;
  // One press a frame, so that a card opened by the first never takes the second.
  if (input.GetKeyDown("Escape") && top->close) {
    top->close->Press();
  } else if ((input.GetKeyDown("Enter") || input.GetKeyDown("Space")) && top->main) {
    top->main->Press();
  }
}

const KeyShortcuts::Layer* KeyShortcuts::Top() const {
  for (const Layer& layer : _layers)
    if (layer.shown->ActiveInHierarchy()) return &layer;
  return nullptr;
}

}  // namespace officescene
