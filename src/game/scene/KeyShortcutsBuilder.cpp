#include "game/scene/KeyShortcutsBuilder.h"

#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/scene/KeyShortcuts.h"

namespace officescene {

namespace {

struct LayerNames {
  const char* shown;
  const char* close;
  const char* main;
};

// The damage notice's and the welcome-back card's one button both answers
// and closes it; the settings have no main button, the tutorial's welcome no
// close.
constexpr LayerNames kLayers[] = {
    {"DamageNoticePanel", "DamageNoticeCloseButton", "DamageNoticeCloseButton"},
    {"TutorialWelcomePanel", nullptr, "WelcomeLetsGoButton"},
    {"OfflineIncomePanel", "OfflineIncomeCloseButton", "OfflineIncomeCloseButton"},
    {"HirePanel", "HireCloseButton", "HireButton"},
    {"ImportConfirmPanel", "ImportCancelButton", "ImportConfirmButton"},
    {"SettingsPanel", "SettingsCloseButton", nullptr},
    {"InfoPanel", "InfoCloseButton", "InfoUpgradeButton"},
};

engine::ui::Button* FindButton(engine::Scene& scene, const char* name) {
  if (!name) return nullptr;
  engine::SceneObject* object = scene.Find(name);
  return object ? object->GetComponent<engine::ui::Button>() : nullptr;
}

}  // namespace

KeyShortcuts& KeyShortcutsBuilder::Build(engine::Scene& scene, SoundManager& sound) {
  auto& keys = scene.CreateObject("KeyShortcuts").AddComponent<KeyShortcuts>();
  keys._sound = &sound;
  for (const LayerNames& names : kLayers) {
    engine::SceneObject* shown = scene.Find(names.shown);
    if (!shown) {
      scene.GetLog().Error(std::string("The keys find no card named \"") + names.shown + "\"");
      continue;
    }
    keys._layers.push_back({shown, FindButton(scene, names.close), FindButton(scene, names.main)});
  }
  return keys;
}

}  // namespace officescene
