#pragma once
#include <string>
#include <vector>

namespace engine {

// A sound: mono 32-bit float samples from -1 to 1 at a sample rate. Clips do
// not change once made; sources and backends share them through
// std::shared_ptr<const AudioClip>.
class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, std::vector<float> samples)
      : _name(std::move(name)), _sampleRate(sampleRate), _samples(std::move(samples)) {}

  const std::string& Name() const { return _name; }
  int SampleRate() const { return _sampleRate; }
  const std::vector<float>& Samples() const { return _samples; }
  float LengthSeconds() const {
    return _sampleRate > 0 ? static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate) : 0.0f;
  }

 private:
  std::string _name;
  int _sampleRate;
  std::vector<float> _samples;
};

}  // namespace engine
