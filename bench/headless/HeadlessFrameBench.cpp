// One headless frame of a scene of 1,000 objects, each with a component
// that runs every frame: the fixed cost of the frame loop the whole game
// stands on. Read the median of the repetitions.
#include <benchmark/benchmark.h>

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/camera/Camera.h"

namespace {

// Turns its object a little every frame, as idle props do.
class Spinner : public engine::Component {
 protected:
  void Update() override {
    const glm::quat turn = glm::angleAxis(DeltaTime(), glm::vec3(0.0f, 1.0f, 0.0f));
    Object().SetLocalRotation(turn * Object().LocalRotation());
  }
};

void HeadlessFrame(benchmark::State& state) {
  engine::Log log;
  engine::Scene scene(log);
  engine::SceneObject& camera = scene.CreateObject("MainCamera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& object = scene.CreateObject("Prop" + std::to_string(i));
    object.SetPosition({static_cast<float>(i % 40), 0.0f, static_cast<float>(i / 40)});
    object.AddComponent<Spinner>();
  }
  scene.Tick(1.0f / 60.0f);  // the components' Start steps
  for (auto _ : state) scene.Tick(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(HeadlessFrame)->Arg(1000)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
