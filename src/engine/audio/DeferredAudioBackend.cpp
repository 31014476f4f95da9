#include "engine/audio/DeferredAudioBackend.h"

#include <algorithm>

namespace engine {
namespace {

// Far above the device's own voices: the table is pruned when it grows past it.
constexpr std::size_t kVoicesBeforePruning = 64;

}  // namespace

void DeferredAudioBackend::Open() {
  if (_opened) return;
  _opened = true;
  _device = _opener();
  _opener = nullptr;
  if (_device)
    for (const Waiting& waiting : _waiting)
      if (const VoiceId onDevice = _device->Play(waiting.clip, waiting.volume, waiting.loop))
        _onDevice[waiting.voice] = onDevice;
  _waiting.clear();
}

AudioBufferId DeferredAudioBackend::CreateBufferFor(const std::shared_ptr<const AudioClip>& clip) {
  _clips[++_lastBuffer] = clip;
  return _lastBuffer;
}

VoiceId DeferredAudioBackend::PlayBuffer(AudioBufferId buffer, float volume, bool loop) {
  const auto found = _clips.find(buffer);
  const std::shared_ptr<const AudioClip> clip = found == _clips.end() ? nullptr : found->second.lock();
  if (!clip) return 0;
  if (!_opened) {
    _waiting.push_back({++_lastVoice, clip, volume, loop});
    return _lastVoice;
  }
  if (!_device) return 0;
  const VoiceId onDevice = _device->Play(clip, volume, loop);
  if (!onDevice) return 0;
  if (_onDevice.size() >= kVoicesBeforePruning) ForgetFinished();
  _onDevice[++_lastVoice] = onDevice;
  return _lastVoice;
}

void DeferredAudioBackend::ForgetFinished() {
  std::erase_if(_onDevice, [this](const auto& entry) { return !_device->IsPlaying(entry.second); });
}

void DeferredAudioBackend::Stop(VoiceId voice) {
  std::erase_if(_waiting, [voice](const Waiting& waiting) { return waiting.voice == voice; });
  const auto found = _onDevice.find(voice);
  if (found == _onDevice.end()) return;
  _device->Stop(found->second);
  _onDevice.erase(found);
}

void DeferredAudioBackend::SetVolume(VoiceId voice, float volume) {
  for (Waiting& waiting : _waiting)
    if (waiting.voice == voice) waiting.volume = volume;
  if (const auto found = _onDevice.find(voice); found != _onDevice.end()) _device->SetVolume(found->second, volume);
}

bool DeferredAudioBackend::IsPlaying(VoiceId voice) const {
  if (std::any_of(_waiting.begin(), _waiting.end(), [voice](const Waiting& waiting) { return waiting.voice == voice; }))
    return true;
  const auto found = _onDevice.find(voice);
  return found != _onDevice.end() && _device->IsPlaying(found->second);
}

}  // namespace engine
