#pragma once
#include <memory>

#include "engine/Component.h"
#include "game/services/SoundManagerController.h"

namespace engine {
class AudioClip;
class AudioSource;
class Container;
class SceneObject;
}  // namespace engine
class HapticFeedback;
class IProfileStorage;

// The game's sound: every effect is played once on the effects channel, and
// the player's two settings (music, effects) live in the profile. Switching a
// channel off only silences it: effects go on being played at volume 0 and
// the music keeps running, so that it resumes where it has got to. The
// sounds of a card taken, a hire and a purchase come with a buzz of the phone
// (HapticFeedback): the finger feels what the ear hears.
class SoundManager : public engine::Component, public SoundManagerController {
 public:
  void Inject(engine::Container& container);

  void AssignTaskSound() override;
  void FinishTaskSound() override;
  void UpgradeEmployeeSound() override;
  void UpgradeOfficeSound() override;
  void CoinSound() override;
  void ClickSound() override;
  void ErrorSound() override;
  void DanceSound() override;
  void StopSFX() override;

  // The settings panel's two buttons. The click sounds first, at the effects
  // volume of that moment; then the flag flips, is saved and applied.
  void MusicToggle();
  void SoundToggle();
  // Both at once, as the M key does: everything off while either plays,
  // else both on; the switches follow and the profile is saved once.
  void MuteToggle();

  // Scene data.
  engine::AudioSource* _musicSource = nullptr;  // its clip and its looping are the scene's
  engine::AudioSource* _sfxSource = nullptr;
  std::shared_ptr<const engine::AudioClip> _assignTaskClip;
  std::shared_ptr<const engine::AudioClip> _finishTaskClip;
  std::shared_ptr<const engine::AudioClip> _upgradeEmployeeClip;
  std::shared_ptr<const engine::AudioClip> _upgradeOfficeClip;
  std::shared_ptr<const engine::AudioClip> _coinClip;
  std::shared_ptr<const engine::AudioClip> _clickClip;
  std::shared_ptr<const engine::AudioClip> _errorClip;
  std::shared_ptr<const engine::AudioClip> _danceEffect;
  engine::SceneObject* _soundToggle = nullptr;  // the effects toggle's on-indicator
  engine::SceneObject* _musicToggle = nullptr;  // the music toggle's on-indicator
  HapticFeedback* _hapticFeedback = nullptr;    // none: the sounds come alone

 protected:
  void Start() override;

 private:
  void ApplySettings();
  void Pulse();

  IProfileStorage* _profileStorage = nullptr;
};
