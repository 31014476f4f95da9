#include "game/presentation/HapticFeedback.h"

#include <string>

#include "engine/Container.h"
#include "engine/Haptics.h"
#include "engine/Log.h"
#include "engine/PreferencesStore.h"
#include "engine/SceneObject.h"
#include "game/services/SoundManagerController.h"

void HapticFeedback::Inject(engine::Container& container) {
  if (container.IsRegistered<engine::Haptics>()) _haptics = &container.Resolve<engine::Haptics>();
  _preferences = &container.Resolve<engine::PreferencesStore>();
  _log = &container.Resolve<engine::Log>();
  _soundManager = &container.Resolve<SoundManagerController>();
}

// A first launch has no setting yet: vibration starts on. A stored value
// that is neither on nor off (a hand-edited file) is said once and read as
// on; it stays in the store until the player sets it.
void HapticFeedback::Start() {
  if (_preferences->HasKey(VibrationKey)) {
    const std::string stored = _preferences->GetString(VibrationKey);
    if (stored == Off) {
      _on = false;
    } else if (stored != On) {
      _log->Error("The stored vibration setting \"" + stored + "\" is neither \"on\" nor \"off\"; vibration stays on");
    }
  }
  Apply();
}

void HapticFeedback::Pulse() {
  if (_on && _haptics) _haptics->Vibrate(PulseMilliseconds);
}

void HapticFeedback::VibrationToggle() {
  _soundManager->ClickSound();
  _on = !_on;
  _preferences->SetString(VibrationKey, _on ? On : Off);
  Apply();
  Pulse();
}

void HapticFeedback::Apply() { _vibrationToggle->SetActive(_on); }
