#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// Names one playing of a buffer; 0 is no voice. Ids are never reused, so a
// stale id is harmless: it names a voice that has finished.
using VoiceId = std::uint64_t;
// Names a clip's samples loaded into the backend; 0 is none.
using AudioBufferId = std::uint64_t;

// Plays clips on voices. A backend turns each clip into a buffer once, the
// first time it plays, and plays buffers on as many voices as it has.
class AudioBackend {
 public:
  AudioBackend() = default;
  virtual ~AudioBackend() = default;
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;

  // Plays the clip from its start at `volume` (0 to 1), once or looping.
  // Returns 0 when nothing could be played (an empty clip, no free voice).
  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop);
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;

 protected:
  // 0 when the clip cannot be loaded.
  virtual AudioBufferId CreateBuffer(const AudioClip& clip) = 0;
  // What Play loads a clip with; a backend that must keep the clip for later
  // takes it here.
  virtual AudioBufferId CreateBufferFor(const std::shared_ptr<const AudioClip>& clip) { return CreateBuffer(*clip); }
  virtual void DeleteBuffer(AudioBufferId buffer) = 0;
  virtual VoiceId PlayBuffer(AudioBufferId buffer, float volume, bool loop) = 0;

 private:
  AudioBufferId BufferFor(const std::shared_ptr<const AudioClip>& clip);

  struct CachedBuffer {
    // Tells a clip apart from a later one made at the same address.
    std::weak_ptr<const AudioClip> clip;
    AudioBufferId buffer;
  };
  std::map<const AudioClip*, CachedBuffer> _buffers;
};

}  // namespace engine
