#pragma once
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace platform::headless {

// What deskwork-sim runs until the office scene exists: an empty scene with
// a main camera, so that the driver, its options and its script verbs can
// be used end to end. The office scene replaces it.
class PlaceholderApplication : public engine::Application {
 public:
  explicit PlaceholderApplication(engine::Log& log) : _scene(log) {}

  void Start() override;
  engine::Scene& GetScene() override { return _scene; }

 private:
  engine::Scene _scene;
};

}  // namespace platform::headless
