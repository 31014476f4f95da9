#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A sound: mono 32-bit float samples from -1 to 1 at a sample rate. Clips do
// not change once made; sources and backends share them through
// std::shared_ptr<const AudioClip>. A clip may be made lazily: its samples
// are computed the first time something asks for them (a backend playing it
// for the first time), so that a game can offer many synthesised sounds
// without paying for them at start-up, and never for a sound that no
// backend plays.
class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, std::vector<float> samples)
      : _name(std::move(name)), _sampleRate(sampleRate), _count(samples.size()), _samples(std::move(samples)) {
    std::call_once(_made, [] {});
  }
  // `make` gives exactly `sampleCount` samples, the same every time.
  AudioClip(std::string name, int sampleRate, std::size_t sampleCount, std::function<std::vector<float>()> make)
      : _name(std::move(name)), _sampleRate(sampleRate), _count(sampleCount), _make(std::move(make)) {}

  const std::string& Name() const { return _name; }
  int SampleRate() const { return _sampleRate; }
  std::size_t SampleCount() const { return _count; }
  // Makes them first if the clip is lazy; safe from several threads at once.
  const std::vector<float>& Samples() const {
    std::call_once(_made, [this] {
      _samples = _make();
      _make = nullptr;
    });
    return _samples;
  }
  float LengthSeconds() const {
    return _sampleRate > 0 ? static_cast<float>(_count) / static_cast<float>(_sampleRate) : 0.0f;
  }

 private:
  std::string _name;
  int _sampleRate;
  std::size_t _count;
  mutable std::once_flag _made;
  mutable std::function<std::vector<float>()> _make;
  mutable std::vector<float> _samples;
};

}  // namespace engine
