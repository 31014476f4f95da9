// One hour of play at 60 frames a second, as a phone runs it for hours on a
// battery and as the simulator's soak and balance runs run it: the office
// with nine employees kept at work (a new card to whoever is idle and
// pay-all when morale falls, every ten seconds, through touches), saving
// into the desktop file store in a folder of its own. The wall time of the
// hour's frames, the scene's build and start left out; read the median of
// the repetitions. The store's clock is the hour of play, so that it
// replaces its file as a player's game does (counted in "replacements").
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "FileStoreOffice.h"

namespace {

constexpr std::uint64_t kHourOfFrames = 60 * 60 * 60;
constexpr std::uint64_t kFramesBetweenCards = 600;

void OfficeHourWithNineWorking(benchmark::State& state) {
  for (auto _ : state) {
    bench::FileStoreOffice saving;
    bench::WorkingOffice& office = saving.Office();
    const std::uint64_t replacementsBefore = saving.Replacements();
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t next = office.Frames(); office.Frames() < kHourOfFrames;) {
      if (office.Frames() >= next) {
        office.KeepEveryoneWorking();
        next += kFramesBetweenCards;
      } else {
        office.Frame();
      }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    state.counters["replacements"] = static_cast<double>(saving.Replacements() - replacementsBefore);
  }
}

BENCHMARK(OfficeHourWithNineWorking)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
