// The game's sounds: making the bank at start-up (the clips only), and
// rendering every clip of it, which each clip pays the first time it plays.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioClip.h"
#include "game/presentation/SoundBank.h"

namespace {

void MakeTheBank(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SoundBank::Synthesize().Music.get());
}
BENCHMARK(MakeTheBank)->Unit(benchmark::kMicrosecond);

void SynthesizeEverySound(benchmark::State& state) {
  for (auto _ : state) {
    const SoundBank bank = SoundBank::Synthesize();
    for (const auto& clip : {bank.AssignTask, bank.FinishTask, bank.UpgradeEmployee, bank.UpgradeOffice, bank.Coin,
                             bank.Click, bank.Error, bank.Dance, bank.Music})
      benchmark::DoNotOptimize(clip->Samples().data());
  }
}
BENCHMARK(SynthesizeEverySound)->Unit(benchmark::kMillisecond);

}  // namespace
