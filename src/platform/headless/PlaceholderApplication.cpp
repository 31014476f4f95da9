/*
 * Fills the scene with one tagged camera and logs a line.
 */
#include "platform/headless/PlaceholderApplication.h"

#include "engine/camera/Camera.h"

namespace platform::headless {

void PlaceholderApplication::Start() {
  engine::SceneObject& camera = _scene.CreateObject("MainCamera");
  camera.SetTag("MainCamera");
  camera.SetPosition({0.0f, 10.0f, 10.0f});
  // The direction depends on the position set above: from (0, 10, 10) the origin lies 45 degrees
  // down.
  camera.AddComponent<engine::Camera>().LookAt({0.0f, 0.0f, 0.0f});
  _scene.GetLog().Info("deskwork-sim: an empty scene; the office arrives with the game");
}

}  // namespace platform::headless
