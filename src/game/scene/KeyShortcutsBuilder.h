#pragma once

namespace engine {
class Scene;
}
class SoundManager;

namespace officescene {

class KeyShortcuts;

// The keys' component, over the cards and panels the office scene has built
// (by their names in docs/names.md), topmost first: the notice of a damaged
// save, the tutorial's welcome,
// the welcome-back award, the hire panel, the import card, the settings and
// the employee's panel.
class KeyShortcutsBuilder {
 public:
  static KeyShortcuts& Build(engine::Scene& scene, SoundManager& sound);
};

}  // namespace officescene
