#pragma once
#include "engine/Component.h"

namespace engine {
class Container;
class Haptics;
class Log;
class PreferencesStore;
class SceneObject;
}  // namespace engine
class SoundManagerController;

// A short buzz of the phone where the finger has just made something happen
// (a card taken by an employee, a hire, a purchase: the sound manager pulses
// with those three sounds), and the player's "Vibration" setting. The setting
// is the device's, not the office's: it is kept under a preferences key of its
// own, outside the Profile, so that a save carried to another device leaves
// that device's setting alone. Without a vibration motor (the platform hands
// no Haptics) the setting is still kept and shown, and nothing buzzes.
class HapticFeedback : public engine::Component {
 public:
  static constexpr const char* VibrationKey = "Vibration";
  static constexpr const char* On = "on";
  static constexpr const char* Off = "off";
  // Felt, not heard: a tap of the motor rather than a rattle.
  static constexpr int PulseMilliseconds = 25;

  void Inject(engine::Container& container);

  // One buzz, when vibration is on.
  void Pulse();
  bool IsOn() const { return _on; }
  // The settings panel's toggle: the click, then the setting flips, is
  // stored and shown; switching it on buzzes once, so the player feels it.
  void VibrationToggle();

  // Scene data: the toggle's on-indicator, shown exactly while vibration is on.
  engine::SceneObject* _vibrationToggle = nullptr;

 protected:
  void Start() override;

 private:
  void Apply();

  engine::Haptics* _haptics = nullptr;  // none: the device cannot vibrate
  engine::PreferencesStore* _preferences = nullptr;
  engine::Log* _log = nullptr;
  SoundManagerController* _soundManager = nullptr;
  bool _on = true;
};
