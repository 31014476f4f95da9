// The renderer's cost per frame for the renderer's test scene at 1080 x 1920:
//   PaintScene: the CPU half alone (walking the scene into batches), no GL;
//   RenderFrame: a whole frame on SDL's offscreen driver (Mesa llvmpipe),
//     Render and the buffer swap. Its CPU column is this thread's time, which
//     on llvmpipe includes the driver's own vertex work; real time includes
//     the software rasteriser.
// The argument is the number of desks (6 in the test scene, 48 a full office).
// BuildFontAtlas: the signed-distance atlas of both fonts, built once at
// start-up before the first frame can be drawn.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "OffscreenGl.h"
#include "RenderTestScene.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "platform/sdl/DesktopFonts.h"
#include "render/ScenePainter.h"

namespace {

constexpr glm::vec2 kScreen{1080.0f, 1920.0f};

void BuildScene(engine::Scene& scene, int desks) {
  scene.SetScreenSize(kScreen);
  const tests::RenderTestScene built = tests::RenderTestScene::Build(scene, desks);
  built.coins->Play();
  scene.Tick(1.0f / 60.0f);  // Start steps and the first layout
  scene.Tick(1.0f / 60.0f);
}

void PaintScene(benchmark::State& state) {
  engine::Log log;
  const auto fonts = platform::DesktopFonts::Load(log);
  const auto atlas = fonts ? render::FontAtlas::Build(log, fonts->regular, fonts->bold) : std::nullopt;
  if (!atlas) {
    state.SkipWithError("no fonts");
    return;
  }
  engine::Scene scene(log);
  BuildScene(scene, static_cast<int>(state.range(0)));
  render::ScenePainter painter(*atlas);
  const render::Lighting lighting;
  for (auto _ : state) {
    painter.Paint(scene, lighting);
    benchmark::DoNotOptimize(painter.World().QuadCount());
  }
  state.counters["instances"] = static_cast<double>(painter.Models().InstanceCount());
  state.counters["quads"] = static_cast<double>(painter.World().QuadCount() + painter.Screen().QuadCount());
}

void BuildFontAtlas(benchmark::State& state) {
  engine::Log log;
  const auto fonts = platform::DesktopFonts::Load(log);
  if (!fonts) {
    state.SkipWithError("no fonts");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(render::FontAtlas::Build(log, fonts->regular, fonts->bold));
}

void RenderFrame(benchmark::State& state) {
  engine::Log log;
  std::string error;
  const auto gl = tests::OffscreenGl::Open(log, glm::ivec2(kScreen), error);
  if (!gl) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::Scene scene(log);
  BuildScene(scene, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    gl->Renderer().Render(scene);
    gl->Window().Swap();
  }
  state.counters["draws"] = gl->Renderer().Stats().drawCalls;
  state.counters["instances"] = static_cast<double>(gl->Renderer().Stats().modelInstances);
}

BENCHMARK(PaintScene)->Arg(6)->Arg(48)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildFontAtlas)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderFrame)->Arg(6)->Arg(48)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
