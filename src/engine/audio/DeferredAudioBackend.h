#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A backend whose device opens only when the platform says so, so that the
// first frame need not wait for it: a browser takes a good part of a second
// to make its audio context, and plays nothing before the player's first
// touch anyway. Whatever is played before then waits; what has not been
// stopped when the device opens starts on it then, from its beginning, at
// its latest volume (the music that the first frame starts, above all).
// When the opener gives no device, it stays silent.
class DeferredAudioBackend : public AudioBackend {
 public:
  using Opener = std::function<std::unique_ptr<AudioBackend>()>;
  explicit DeferredAudioBackend(Opener opener) : _opener(std::move(opener)) {}

  // Opens the device, once; later calls do nothing.
  void Open();

  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;

 protected:
  // Play loads every clip through CreateBufferFor, which keeps the clip itself.
  AudioBufferId CreateBuffer(const AudioClip&) override { return 0; }
  AudioBufferId CreateBufferFor(const std::shared_ptr<const AudioClip>& clip) override;
  void DeleteBuffer(AudioBufferId buffer) override { _clips.erase(buffer); }
  VoiceId PlayBuffer(AudioBufferId buffer, float volume, bool loop) override;

 private:
  struct Waiting {
    VoiceId voice;
    std::shared_ptr<const AudioClip> clip;  // kept until the device has it
    float volume;
    bool loop;
  };
  // Forgets the voices the device has finished with, so that hours of
  // effects keep the table short.
  void ForgetFinished();

  Opener _opener;
  bool _opened = false;
  std::unique_ptr<AudioBackend> _device;
  // A buffer here is its clip: the device loads each clip once, by itself.
  std::map<AudioBufferId, std::weak_ptr<const AudioClip>> _clips;
  std::vector<Waiting> _waiting;  // in the order they were played
  // Our voices' ids on the device: the waiting ones were numbered before it opened.
  std::map<VoiceId, VoiceId> _onDevice;
  AudioBufferId _lastBuffer = 0;
  VoiceId _lastVoice = 0;
};

}  // namespace engine
