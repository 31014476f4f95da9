#include "game/presentation/SoundManager.h"

#include "engine/Container.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "game/domain/Profile.h"
#include "game/presentation/HapticFeedback.h"
#include "game/storage/IProfileStorage.h"

void SoundManager::Inject(engine::Container& container) { _profileStorage = &container.Resolve<IProfileStorage>(); }

void SoundManager::Start() { ApplySettings(); }

void SoundManager::AssignTaskSound() {
  _sfxSource->PlayOneShot(_assignTaskClip);
  Pulse();
}
void SoundManager::FinishTaskSound() { _sfxSource->PlayOneShot(_finishTaskClip); }
void SoundManager::UpgradeEmployeeSound() { _sfxSource->PlayOneShot(_upgradeEmployeeClip); }
// A hire or an office purchase.
void SoundManager::UpgradeOfficeSound() {
  _sfxSource->PlayOneShot(_upgradeOfficeClip);
  Pulse();
}
void SoundManager::CoinSound() { _sfxSource->PlayOneShot(_coinClip); }
void SoundManager::ClickSound() { _sfxSource->PlayOneShot(_clickClip); }
void SoundManager::ErrorSound() { _sfxSource->PlayOneShot(_errorClip); }
void SoundManager::DanceSound() { _sfxSource->PlayOneShot(_danceEffect); }
// Cuts every effect still sounding, not only the dance.
void SoundManager::StopSFX() { _sfxSource->Stop(); }

void SoundManager::Pulse() {
  if (_hapticFeedback) _hapticFeedback->Pulse();
}

void SoundManager::MusicToggle() {
  ClickSound();
  // SaveProfile takes no argument, so the flip has to be made through this reference; on a copy it
  // would be lost.
  Profile& profile = _profileStorage->GetProfile();
  profile.EnableMusic(!profile.Music());
  _profileStorage->SaveProfile();
  ApplySettings();
}

void SoundManager::SoundToggle() {
  ClickSound();
  Profile& profile = _profileStorage->GetProfile();
  profile.EnableSFX(!profile.SFX());
  _profileStorage->SaveProfile();
  ApplySettings();
}

void SoundManager::MuteToggle() {
  ClickSound();
  Profile& profile = _profileStorage->GetProfile();
  const bool on = !profile.Music() && !profile.SFX();
  profile.EnableMusic(on);
  profile.EnableSFX(on);
  _profileStorage->SaveProfile();
  ApplySettings();
}

// Sets both channels outright instead of flipping them, so a repeated call changes nothing and
// Start can share it with the toggles.
void SoundManager::ApplySettings() {
  const Profile& profile = _profileStorage->GetProfile();
  if (profile.SFX()) {
    _soundToggle->SetActive(true);
    _sfxSource->SetVolume(1.0f);
  } else {
    _sfxSource->SetVolume(0.0f);
    _soundToggle->SetActive(false);
  }
  if (profile.Music()) {
    _musicSource->SetVolume(1.0f);
    _musicToggle->SetActive(true);
  } else {
    _musicSource->SetVolume(0.0f);
    _musicToggle->SetActive(false);
  }
}
