// Every clip of the game is synthesised at start-up, before the first frame:
// this is what the whole bank costs.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioClip.h"
#include "game/presentation/SoundBank.h"

namespace {

void SynthesizeEverySound(benchmark::State& state) {
  for (auto _ : state) {
    SoundBank bank = SoundBank::Synthesize();
    benchmark::DoNotOptimize(bank.Music->Samples().data());
  }
}
BENCHMARK(SynthesizeEverySound)->Unit(benchmark::kMillisecond);

}  // namespace
