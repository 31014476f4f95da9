#include "game/presentation/MotionSetting.h"

#include <string>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/PreferencesStore.h"
#include "engine/SceneObject.h"
#include "game/services/SoundManagerController.h"
#include "game/storage/Relaunch.h"

bool MotionSetting::Reduced(engine::PreferencesStore& preferences, bool deviceReduced, engine::Log& log) {
  if (!preferences.HasKey(ReduceMotionKey)) return deviceReduced;
  const std::string stored = preferences.GetString(ReduceMotionKey);
  if (stored == On) return true;
  if (stored == Off) return false;
  log.Error("The stored reduce-motion setting \"" + stored + "\" is neither \"on\" nor \"off\"; the device's is used");
  return deviceReduced;
}

void MotionSetting::Inject(engine::Container& container) {
  _preferences = &container.Resolve<engine::PreferencesStore>();
  _soundManager = &container.Resolve<SoundManagerController>();
  _relaunch = &container.Resolve<Relaunch>();
}

void MotionSetting::Start() { _reduceMotionToggle->SetActive(_reduced); }

void MotionSetting::ReduceMotionToggle() {
  _soundManager->ClickSound();
  _preferences->SetString(ReduceMotionKey, _reduced ? Off : On);
  _relaunch->RequestRebuild();
}
