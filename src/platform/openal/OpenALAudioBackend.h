#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/Log.h"
#include "engine/audio/AudioBackend.h"

namespace platform {

// Plays the game's clips through OpenAL. Each voice is one AL source from a
// fixed pool; when every source is busy, a new sound takes over the oldest
// one-shot (looping music is never cut). Sources are not positioned: every
// clip plays centred, at the voice's volume.
class OpenALAudioBackend : public engine::AudioBackend {
 public:
  static constexpr int kVoiceCount = 32;

  // The default output device, or nullptr and one log line when none opens.
  static std::unique_ptr<OpenALAudioBackend> Open(engine::Log& log);
  // A device without a sound card that mixes mono float samples into memory
  // on request (ALC_SOFT_loopback): for recording the game's sound and for
  // tests. nullptr and a log line when the extension is missing.
  static std::unique_ptr<OpenALAudioBackend> OpenLoopback(engine::Log& log, int sampleRate);

  ~OpenALAudioBackend() override;

  // Loopback devices only: mixes the next out.size() samples.
  void RenderLoopback(std::span<float> out);

  void Stop(engine::VoiceId voice) override;
  void SetVolume(engine::VoiceId voice, float volume) override;
  bool IsPlaying(engine::VoiceId voice) const override;

 protected:
  engine::AudioBufferId CreateBuffer(const engine::AudioClip& clip) override;
  void DeleteBuffer(engine::AudioBufferId buffer) override;
  engine::VoiceId PlayBuffer(engine::AudioBufferId buffer, float volume, bool loop) override;

 private:
  struct Voice {
    ALuint source = 0;
    engine::VoiceId id = 0;  // 0 while free
    bool looping = false;
  };
  using RenderSamples = void (*)(ALCdevice*, ALCvoid*, ALCsizei);

  OpenALAudioBackend(ALCdevice* device, ALCcontext* context, RenderSamples render);
  // Makes the context current and fills the pool; false when no source could be made.
  bool Start(engine::Log& log);
  // The pool slot playing the voice, or -1 when it is not (any longer) there.
  int VoiceIndex(engine::VoiceId id) const;
  Voice* FreeVoice();
  bool SourcePlaying(ALuint source) const;

  ALCdevice* _device;
  ALCcontext* _context;
  RenderSamples _render;    // set for loopback devices
  ALenum _floatFormat = 0;  // 0: samples go in as 16-bit integers
  std::vector<Voice> _voices;
  std::vector<ALuint> _buffers;
  engine::VoiceId _lastVoiceId = 0;
};

}  // namespace platform
