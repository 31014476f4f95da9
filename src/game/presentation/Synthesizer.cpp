#include "game/presentation/Synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace {

constexpr int kTableSize = 2048;
using SineTable = std::array<float, kTableSize + 1>;

const SineTable& Table() {
  static const SineTable table = [] {
    SineTable values{};
    for (int i = 0; i <= kTableSize; ++i)
      values[static_cast<std::size_t>(i)] =
          static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / kTableSize));
    return values;
  }();
  return table;
}

// sin(2 pi x) from the table with linear interpolation: a few million
// samples at start-up cost milliseconds instead of tens.
inline float Sine(const float* table, float cycles) {
  // The whole turns dropped by truncation (floor is a library call on a
  // baseline x86-64 build, and this runs for every sample).
  float wrapped = cycles - static_cast<float>(static_cast<int>(cycles));
  if (wrapped < 0.0f) wrapped += 1.0f;
  const float position = wrapped * static_cast<float>(kTableSize);
  const int index = std::min(static_cast<int>(position), kTableSize - 1);
  const float fraction = position - static_cast<float>(index);
  const float low = table[index];
  return low + (table[index + 1] - low) * fraction;
}

std::size_t ToSamples(float seconds) {
  return static_cast<std::size_t>(std::max(0.0f, std::round(seconds * static_cast<float>(Synthesizer::SampleRate))));
}

}  // namespace

float SynthNote::Midi(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

std::shared_ptr<const engine::AudioClip> Synthesizer::Finish(std::string name, float peak) const {
  std::size_t count = 0;
  if (_loopSeconds) {
    count = ToSamples(*_loopSeconds);
  } else {
    for (const SynthNote& note : _notes) count = std::max(count, ToSamples(note.start) + ToSamples(note.length));
  }
  // Rendered the first time the clip plays: a start-up pays for nothing it
  // does not sound, and a silent machine for nothing at all.
  return std::make_shared<const engine::AudioClip>(std::move(name), SampleRate, count,
                                                   [synth = *this, count, peak] { return synth.Mix(count, peak); });
}

std::vector<float> Synthesizer::Mix(std::size_t count, float peak) const {
  std::vector<float> samples(count, 0.0f);
  if (count > 0)
    for (const SynthNote& note : _notes) Render(note, samples);

  float loudest = 0.0f;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  if (loudest > 0.0f) {
    const float scale = peak / loudest;
    for (float& sample : samples) sample *= scale;
  }
  return samples;
}

void Synthesizer::Render(const SynthNote& note, std::vector<float>& samples) const {
  const float rate = static_cast<float>(SampleRate);
  const std::size_t first = ToSamples(note.start);
  const std::size_t length = ToSamples(note.length);
  const std::size_t attack = std::max<std::size_t>(1, ToSamples(note.attack));
  const std::size_t release = std::max<std::size_t>(1, std::min(length, ToSamples(note.release)));
  // The tone's fall is a product per sample rather than an exponential of each sample's time.
  const float fall = note.decay > 0.0f ? std::exp(-1.0f / (note.decay * rate)) : 1.0f;
  const float carrierStep = note.frequency / rate;
  const float modulatorStep = note.frequency * note.fmRatio / rate;
  const float chorusStep = note.frequency * (1.0f + note.detune) / rate;
  const float depth = note.fmIndex / (2.0f * std::numbers::pi_v<float>);  // radians to cycles
  const float voices = note.detune != 0.0f ? 0.5f : 1.0f;

  const float* table = Table().data();
  float* out = samples.data();
  const std::size_t count = samples.size();
  const bool looping = _loopSeconds.has_value();
  const bool chorused = note.detune != 0.0f;
  const float level = note.level * voices;
  // Where the note's samples go; a loop's wrap round to its start.
  std::size_t at = first;
  float carrier = 0.0f;
  float modulator = 0.0f;
  float chorus = 0.0f;
  float tone = 1.0f;
  for (std::size_t i = 0; i < length; ++i) {
    if (at >= count) {
      if (!looping) break;
      at -= count;
    }
    float envelope = tone;
    if (i < attack) envelope *= static_cast<float>(i) / static_cast<float>(attack);
    if (length - i <= release) envelope *= static_cast<float>(length - 1 - i) / static_cast<float>(release);

    float phase = carrier;
    if (depth != 0.0f) phase += depth * tone * Sine(table, modulator);
    float value = Sine(table, phase);
    if (chorused) value += Sine(table, chorus);
    out[at] += level * envelope * value;
    ++at;

    carrier += carrierStep;
    modulator += modulatorStep;
    chorus += chorusStep;
    // Keep the phases below one turn, where a float still resolves a sample's
    // step; each step is less than a turn.
    if (carrier >= 1.0f) carrier -= 1.0f;
    if (modulator >= 1.0f) modulator -= 1.0f;
    if (chorus >= 1.0f) chorus -= 1.0f;
    tone *= fall;
  }
}
