#include "platform/common/ObjectLocator.h"

#include <array>

#include "engine/Scene.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace platform {

namespace {

engine::ui::Canvas* CanvasAbove(const engine::SceneObject& object) {
  // The walk starts at the object itself, so a canvas counts as being under itself, and with
  // nested canvases the nearest one wins.
  for (const engine::SceneObject* at = &object; at; at = at->Parent())
    if (auto* canvas = at->GetComponent<engine::ui::Canvas>()) return canvas;
  return nullptr;
}

}  // namespace

std::optional<glm::vec2> ObjectLocator::ScreenPoint(const engine::SceneObject& object) const {
  return ScreenPoint(object, engine::Camera::Main(*_scene));
}

std::optional<glm::vec2> ObjectLocator::ScreenPoint(const engine::SceneObject& object,
                                                    const engine::Camera* camera) const {
  if (const engine::ui::Canvas* canvas = CanvasAbove(object)) {
    glm::vec3 world = object.Position();
    if (const auto* widget = object.GetComponent<engine::ui::Widget>()) {
      // The corners of a widget's rectangle form a parallelogram in world
      // space: their mean is its centre, which the canvas then projects.
      const std::array<glm::vec3, 4> corners = widget->WorldCorners();
      world = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    }
    return canvas->WorldToScreen(world);
  }
  if (!camera) return std::nullopt;
  glm::vec3 world = object.Position();
  if (const auto* collider = object.GetComponent<engine::BoxCollider>(); collider && collider->Enabled())
    world = object.TransformPoint(collider->center);
  const glm::vec3 projected = camera->WorldToScreenPoint(world);
  if (!(projected.z > 0.0f)) return std::nullopt;
  return glm::vec2(projected);
}

bool ObjectLocator::IsOnScreen(glm::vec2 point) const {
  const glm::vec2 size = _scene->ScreenSize();
  // The edges count as on screen: at 1920x1080, x = 1920 passes and x = 1920.5 does not.
  return point.x >= 0.0f && point.y >= 0.0f && point.x <= size.x && point.y <= size.y;
}

std::optional<glm::vec2> ObjectLocator::Locate(const std::string& name, std::string& error) const {
  std::vector<const engine::SceneObject*> active;
  bool hidden = false;
  for (const engine::SceneObject* object : _scene->Objects()) {
    if (object->Name() != name) continue;
    // Hidden namesakes are only remembered for the error text. One active object with two hidden
    // ones of the same name is still found.
    if (object->ActiveInHierarchy())
      active.push_back(object);
    else
      hidden = true;
  }
  if (active.empty()) {
    error = hidden ? "\"" + name + "\" is hidden" : "no object is named \"" + name + "\"";
    return std::nullopt;
  }
  if (active.size() > 1) {
    error = std::to_string(active.size()) + " active objects are named \"" + name + "\"; a script needs a unique name";
    return std::nullopt;
  }
  const std::optional<glm::vec2> point = ScreenPoint(*active.front());
  if (!point) {
    error = "\"" + name + "\" cannot be seen: no main camera shows it";
    return std::nullopt;
  }
  if (!IsOnScreen(*point)) {
    error = "\"" + name + "\" is off the screen";
    return std::nullopt;
  }
  return point;
}

std::vector<ObjectLocator::Shown> ObjectLocator::ShownObjects() const {
  // Finding the main camera walks the scene: once for all the objects, not once for each.
  const engine::Camera* camera = engine::Camera::Main(*_scene);
  std::vector<Shown> shown;
  for (const engine::SceneObject* object : _scene->Objects()) {
    if (object->Name().empty() || !object->ActiveInHierarchy()) continue;
    const std::optional<glm::vec2> point = ScreenPoint(*object, camera);
    if (point && IsOnScreen(*point)) shown.push_back({object, *point});
  }
  return shown;
}

}  // namespace platform
