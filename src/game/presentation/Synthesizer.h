#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

// One note of a synthesised sound: a sine carrier, frequency-modulated for
// colour (bell, electric piano, reed), under an envelope that fades in,
// dies away and fades out, so that every note starts and ends at silence.
struct SynthNote {
  float start = 0.0f;        // seconds from the start of the sound
  float length = 0.2f;       // seconds from the first sample to silence
  float frequency = 440.0f;  // Hz
  float level = 1.0f;        // relative loudness within the sound
  float attack = 0.005f;     // seconds of fade-in
  float decay = 0.0f;        // seconds for the tone to fall to 1/e of its peak; 0 holds it
  float release = 0.05f;     // seconds of fade-out before the end
  float fmRatio = 1.0f;      // modulator frequency over the carrier's
  float fmIndex = 0.0f;      // modulation depth at the start; it dies away with the tone, mellowing it
  float detune = 0.0f;       // a second carrier this fraction higher, for a slow chorus

  // The equal-tempered frequency of a MIDI note number (69 is A4, 440 Hz).
  static float Midi(int note);
};

// Mixes notes into mono float samples at 44100 Hz and turns them into a clip.
// A one-shot sound lasts until its last note ends; a loop has a fixed length
// and folds what rings past its end back onto its start, so that it repeats
// without a seam.
class Synthesizer {
 public:
  static constexpr int SampleRate = 44100;

  Synthesizer() = default;
  explicit Synthesizer(float loopSeconds) : _loopSeconds(loopSeconds) {}

  void Add(const SynthNote& note) { _notes.push_back(note); }
  // The clip of the notes, its mix scaled so that its loudest sample is
  // `peak`; rendered when the clip's samples are first asked for.
  std::shared_ptr<const engine::AudioClip> Finish(std::string name, float peak) const;

 private:
  std::vector<float> Mix(std::size_t count, float peak) const;
  void Render(const SynthNote& note, std::vector<float>& samples) const;

  std::optional<float> _loopSeconds;
  std::vector<SynthNote> _notes;
};
