#pragma once
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace platform {

// What `deskwork` shows until the office scene is built: a desk on a floor
// and the title. Made of engine parts only, no game components.
class TitleApplication : public engine::Application {
 public:
  TitleApplication(engine::Log& log, bool developer) : _scene(log), _developer(developer) {}

  void Start() override;
  engine::Scene& GetScene() override { return _scene; }

 private:
  engine::Scene _scene;
  bool _developer;
};

}  // namespace platform
