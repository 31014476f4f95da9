#pragma once
#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing: the backend of a scene without sound (no device, tests).
// Every clip loads and no voice ever starts.
class SilentAudioBackend : public AudioBackend {
 public:
  void Stop(VoiceId) override {}
  void SetVolume(VoiceId, float) override {}
  bool IsPlaying(VoiceId) const override { return false; }

 protected:
  AudioBufferId CreateBuffer(const AudioClip&) override { return 1; }
  void DeleteBuffer(AudioBufferId) override {}
  VoiceId PlayBuffer(AudioBufferId, float, bool) override { return 0; }
};

}  // namespace engine
