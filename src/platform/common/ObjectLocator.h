#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class Camera;
class Scene;
class SceneObject;
}  // namespace engine

namespace platform {

// Where a finger has to go to touch a named object, found the way a player
// sees it at this moment. Points are screen pixels as the engine's input
// takes them (origin bottom left, y up).
//   - A widget: the centre of its rectangle, through its canvas (a world
//     canvas projects it with its camera).
//   - Any other object under a canvas: its position, through that canvas.
//   - A scene object: the centre of its box collider, or else its position,
//     through the main camera.
class ObjectLocator {
 public:
  explicit ObjectLocator(const engine::Scene& scene) : _scene(&scene) {}

  // The screen point of the one active object with this name. Gives nothing
  // and says why in `error` when there is no such object, when it is hidden,
  // when several active objects share the name, or when it is not on screen.
  std::optional<glm::vec2> Locate(const std::string& name, std::string& error) const;
  // The screen point of an object, whether or not it lies on the screen;
  // nothing when it cannot be projected (no camera, behind the camera).
  std::optional<glm::vec2> ScreenPoint(const engine::SceneObject& object) const;
  bool IsOnScreen(glm::vec2 point) const;

  struct Shown {
    const engine::SceneObject* object;
    glm::vec2 point;
  };
  // Every named, active object whose screen point lies on the screen, in
  // the scene's order: what a player can see and a script can name now.
  std::vector<Shown> ShownObjects() const;

 private:
  // Through a main camera already found (none: scene objects cannot be seen).
  std::optional<glm::vec2> ScreenPoint(const engine::SceneObject& object, const engine::Camera* camera) const;

  const engine::Scene* _scene;
};

}  // namespace platform
