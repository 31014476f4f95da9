#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Scene.h"

namespace engine {

// Goes through the scene's audio backend, so that must still exist when a source is destroyed.
AudioSource::~AudioSource() { Stop(); }

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip) {
  if (!clip) {
    GetLog().Error("PlayOneShot on \"" + Object().Name() + "\" was given no clip");
    return;
  }
  Prune();
  if (const VoiceId voice = GetScene().GetAudioBackend().Play(clip, EffectiveVolume(), false)) _voices.push_back(voice);
}

void AudioSource::Play(const std::shared_ptr<const AudioClip>& clip, bool loop) {
  if (!clip) {
    GetLog().Error("Play on \"" + Object().Name() + "\" was given no clip");
    return;
  }
  AudioBackend& backend = GetScene().GetAudioBackend();
  if (_clipVoice) {
    backend.Stop(_clipVoice);
    std::erase(_voices, _clipVoice);
  }
  Prune();
  _clipVoice = backend.Play(clip, EffectiveVolume(), loop);
  if (_clipVoice) _voices.push_back(_clipVoice);
}

void AudioSource::Stop() {
  AudioBackend& backend = GetScene().GetAudioBackend();
  for (const VoiceId voice : _voices) backend.Stop(voice);
  _voices.clear();
  _clipVoice = 0;
}

bool AudioSource::IsPlaying() const {
  const AudioBackend& backend = GetScene().GetAudioBackend();
  return std::any_of(_voices.begin(), _voices.end(), [&](VoiceId voice) { return backend.IsPlaying(voice); });
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  Prune();
  AudioBackend& backend = GetScene().GetAudioBackend();
  for (const VoiceId voice : _voices) backend.SetVolume(voice, EffectiveVolume());
}

void AudioSource::Prune() {
  const AudioBackend& backend = GetScene().GetAudioBackend();
  std::erase_if(_voices, [&](VoiceId voice) { return !backend.IsPlaying(voice); });
  if (_clipVoice && !backend.IsPlaying(_clipVoice)) _clipVoice = 0;
}

}  // namespace engine
