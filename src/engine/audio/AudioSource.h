#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

// A channel that plays clips through the scene's audio backend. One-shots
// overlap freely; Play is the source's own clip (music), which a later Play
// replaces. The volume and the mute apply at once to everything the source
// is playing and to what it plays later. Destroying the source stops it.
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  // Fire and forget: nothing is queued or cut short.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip);
  // Stops the clip of the previous Play (not the one-shots) and plays `clip`.
  void Play(const std::shared_ptr<const AudioClip>& clip, bool loop = false);
  // Stops everything the source plays, one-shots included.
  void Stop();
  bool IsPlaying() const;

  float Volume() const { return _volume; }
  // Kept within 0 to 1.
  void SetVolume(float volume);
  bool Mute() const { return _mute; }
  void SetMute(bool mute);

 private:
  float EffectiveVolume() const { return _mute ? 0.0f : _volume; }
  void ApplyVolume();
  // Forgets the voices that have finished.
  void Prune();

  float _volume = 1.0f;
  bool _mute = false;
  VoiceId _clipVoice = 0;        // the voice of Play
  std::vector<VoiceId> _voices;  // every voice that may still sound, _clipVoice included
};

}  // namespace engine
