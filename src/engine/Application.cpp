#include "engine/Application.h"

#include "engine/Scene.h"

namespace engine {

void Application::Frame(float deltaSeconds) { GetScene().Tick(deltaSeconds); }

}  // namespace engine
