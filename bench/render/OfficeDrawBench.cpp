// What one drawn frame of the office costs the CPU at 1080 x 1920 on SDL's
// offscreen driver (Mesa llvmpipe, whose rasteriser and shaders run on the
// CPU): the whole process's CPU time for Render, the buffer swap and
// glFinish, the driver's threads included. Beside it, in the same loop, the
// floor no renderer can go below: the same frame of an empty scene, the
// clear and the resolve alone. Both are timed in turn, frame by frame, so
// that a loaded machine slows both alike and their ratio holds.
// The office is the game's own, nine employees at work on the top floor.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "OffscreenGl.h"
#include "WorkingOffice.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Scene.h"
#include "render/GlApi.h"

namespace {

constexpr glm::ivec2 kScreen{1080, 1920};

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double DrawSeconds(tests::OffscreenGl& gl, const engine::Scene& scene) {
  const double start = ProcessCpuSeconds();
  gl.Renderer().Render(scene);
  gl.Window().Swap();
  glFinish();
  return ProcessCpuSeconds() - start;
}

void OfficeFrameOverFloor(benchmark::State& state) {
  engine::Log log;
  std::string error;
  const auto gl = tests::OffscreenGl::Open(log, kScreen, error);
  if (!gl) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::MemoryPreferencesStore store;
  bench::WorkingOffice office(store);
  engine::Scene empty(log);
  empty.SetScreenSize(glm::vec2(kScreen));
  empty.Tick(1.0f / 60.0f);
  DrawSeconds(*gl, office.Scene());  // The first frame makes the buffers.
  DrawSeconds(*gl, empty);
  double officeSeconds = 0.0;
  double floorSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    office.Frame();
    floorSeconds += DrawSeconds(*gl, empty);
    state.ResumeTiming();
    const double took = DrawSeconds(*gl, office.Scene());
    officeSeconds += took;
    state.SetIterationTime(took);
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["office_ms"] = officeSeconds / frames * 1e3;
  state.counters["floor_ms"] = floorSeconds / frames * 1e3;
  state.counters["over_floor"] = officeSeconds / floorSeconds;
}

BENCHMARK(OfficeFrameOverFloor)->UseManualTime()->Iterations(20)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
