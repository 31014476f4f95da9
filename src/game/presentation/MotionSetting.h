#pragma once
#include "engine/Component.h"

namespace engine {
class Container;
class Log;
class PreferencesStore;
class SceneObject;
}  // namespace engine
class Relaunch;
class SoundManagerController;

// The player's "Reduce motion" setting: the cues keep still (no shakes, sways
// or pulses, fewer particles, counters that jump). Until the player sets it
// the device's own wish decides (the browser's prefers-reduced-motion, the
// desktop's animations setting or --reduced-motion). Like vibration it is the
// device's, kept under its own preferences key outside the Profile. The
// scene is built still or moving, so a change starts the game over on the
// same office, with the settings panel open again.
class MotionSetting : public engine::Component {
 public:
  static constexpr const char* ReduceMotionKey = "ReduceMotion";
  static constexpr const char* On = "on";
  static constexpr const char* Off = "off";

  // What the scene is to be built with: the stored setting, else the
  // device's. A stored value that is neither on nor off is said and ignored.
  static bool Reduced(engine::PreferencesStore& preferences, bool deviceReduced, engine::Log& log);

  void Inject(engine::Container& container);
  // The settings panel's toggle: the click, then the setting flips, is
  // stored, and the game starts over between two frames.
  void ReduceMotionToggle();

  // Scene data: the toggle's on-indicator, and what the scene was built with.
  engine::SceneObject* _reduceMotionToggle = nullptr;
  bool _reduced = false;

 protected:
  void Start() override;

 private:
  engine::PreferencesStore* _preferences = nullptr;
  SoundManagerController* _soundManager = nullptr;
  Relaunch* _relaunch = nullptr;
};
