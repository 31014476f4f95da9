// The game's own work in one frame of the office: the real scene with nine
// hired employees who all work, headless, the scene's Tick alone (no
// renderer). Each iteration times one frame in which all nine are working;
// between timed frames the benchmark hands a new card to whoever finished
// (once a dance is over) and presses pay-all before anyone gets tired,
// through the same touches a player makes, untimed. The per-frame median,
// 99th percentile and worst frame are reported as counters; the mean also
// carries the once-a-second save. So are the heap allocations of the timed
// frames (every operator new of the program is counted): how many a frame
// makes at the median and at most, and how many frames make any. The
// office saves into memory, or into the desktop file store on the play
// clock, which replaces its file every 5 s of play as a player's game does
// (so p999_us and max_us show the frames a replacement falls in).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "AllocationCounter.h"
#include "WorkingOffice.h"
#include "FileStoreOffice.h"
#include "engine/MemoryPreferencesStore.h"

namespace {

double Percentile(std::vector<double> values, double fraction) {
  const auto at = static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + at, values.end());
  return values[static_cast<std::size_t>(at)];
}

void TimeFrames(benchmark::State& state, bench::WorkingOffice& office) {
  std::vector<double> frames;
  std::vector<double> allocations;
  frames.reserve(state.max_iterations);
  allocations.reserve(state.max_iterations);
  for (auto _ : state) {
    // A dancer takes no card for seven seconds: wait for the dance to end.
    for (int attempt = 0; !office.AllWorking(); ++attempt) {
      if (attempt == 30) throw std::runtime_error("the employees take no cards");
      office.KeepEveryoneWorking();
      if (!office.AllWorking()) office.Wait(30);
    }
    const std::size_t allocationsBefore = bench::Allocations();
    const auto start = std::chrono::steady_clock::now();
    office.Frame();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    allocations.push_back(static_cast<double>(bench::Allocations() - allocationsBefore));
    state.SetIterationTime(took.count());
    frames.push_back(took.count() * 1e6);
    if (frames.size() % 600 == 0) office.KeepEveryoneWorking();
  }
  if (frames.empty()) return;
  state.counters["median_us"] = Percentile(frames, 0.5);
  state.counters["p99_us"] = Percentile(frames, 0.99);
  state.counters["p999_us"] = Percentile(frames, 0.999);
  state.counters["max_us"] = *std::max_element(frames.begin(), frames.end());
  state.counters["allocs_median"] = Percentile(allocations, 0.5);
  state.counters["allocs_max"] = *std::max_element(allocations.begin(), allocations.end());
  state.counters["allocating_frames"] =
      static_cast<double>(std::count_if(allocations.begin(), allocations.end(), [](double n) { return n > 0.0; }));
}

void OfficeFrameWithNineWorking(benchmark::State& state) {
  engine::MemoryPreferencesStore store;
  bench::WorkingOffice office(store);
  TimeFrames(state, office);
}

void OfficeFrameSavingToTheFileStore(benchmark::State& state) {
  bench::FileStoreOffice saving;
  TimeFrames(state, saving.Office());
}

BENCHMARK(OfficeFrameWithNineWorking)
    ->UseManualTime()
    ->Iterations(36000)  // ten minutes of play
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(OfficeFrameSavingToTheFileStore)
    ->UseManualTime()
    ->Iterations(36000)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
