#include "platform/common/ScreenBounds.h"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/model/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextExtent.h"
#include "engine/ui/Widget.h"

namespace platform {

namespace {

using engine::ui::Rect;

// Grows a rectangle to take in a point; `empty` until the first one.
void Include(Rect& rect, bool& empty, glm::vec2 point) {
  if (empty) {
    rect = {point, point};
    empty = false;
    return;
  }
  rect.min = glm::min(rect.min, point);
  rect.max = glm::max(rect.max, point);
}

// The corners of the unit cube every primitive fills.
constexpr std::array<glm::vec3, 8> kCubeCorners{{{-0.5f, -0.5f, -0.5f},
                                                 {0.5f, -0.5f, -0.5f},
                                                 {-0.5f, 0.5f, -0.5f},
                                                 {0.5f, 0.5f, -0.5f},
                                                 {-0.5f, -0.5f, 0.5f},
                                                 {0.5f, -0.5f, 0.5f},
                                                 {-0.5f, 0.5f, 0.5f},
                                                 {0.5f, 0.5f, 0.5f}}};

// Models are drawn with the object's position, rotation and overall scale,
// each part with its own offset, rotation and scale.
glm::mat4 PartToWorld(const engine::SceneObject& object, const engine::ModelPart& part) {
  const glm::mat4 world = glm::scale(
      glm::translate(glm::mat4(1.0f), object.Position()) * glm::mat4_cast(object.Rotation()), object.LossyScale());
  return world * glm::scale(glm::translate(glm::mat4(1.0f), part.offset) * glm::mat4_cast(part.rotation), part.scale);
}

// Projects the visible parts of every active model at and below `object`.
void IncludeModels(const engine::SceneObject& object, const engine::Camera& camera, Rect& rect, bool& empty,
                   bool& behind) {
  if (!object.ActiveInHierarchy()) return;
  if (const auto* model = object.GetComponent<engine::Model>(); model && model->Enabled()) {
    for (const engine::ModelPart& part : model->Parts()) {
      if (!part.visible) continue;
      const glm::mat4 toWorld = PartToWorld(object, part);
      for (const glm::vec3& corner : kCubeCorners) {
        const glm::vec3 screen = camera.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(corner, 1.0f)));
        if (!(screen.z > 0.0f)) behind = true;
        Include(rect, empty, glm::vec2(screen));
      }
    }
  }
  for (const engine::SceneObject* child : object.Children()) IncludeModels(*child, camera, rect, empty, behind);
}

}  // namespace

std::optional<ScreenBounds::Box> ScreenBounds::Of(const engine::SceneObject& object) const {
  if (object.GetComponent<engine::ui::Text>()) return OfLabel(object);
  if (const auto* widget = object.GetComponent<engine::ui::Widget>()) {
    const auto corners = widget->ScreenCorners();
    if (!corners) return std::nullopt;
    Rect rect;
    bool empty = true;
    for (const glm::vec2 corner : *corners) Include(rect, empty, corner);
    return Box{rect, std::nullopt};
  }
  return OfModels(object);
}

std::optional<ScreenBounds::Box> ScreenBounds::OfLabel(const engine::SceneObject& object) const {
  const auto& label = *object.GetComponent<engine::ui::Text>();
  if (label.GetText().empty() || !(label.DrawColor().w > 0.0f)) return std::nullopt;
  const engine::ui::Widget& widget = label.GetWidget();
  const engine::ui::Canvas* canvas = widget.GetCanvas();
  const glm::vec2 size = widget.Size();
  if (!canvas || size.x <= 0.0f || size.y <= 0.0f) return std::nullopt;
  // The widget's frame as the renderer draws it: its bottom left corner and
  // one unit along each of its sides, in world space.
  const auto corners = widget.WorldCorners();
  const glm::vec3 across = (corners[3] - corners[0]) / size.x;
  const glm::vec3 up = (corners[1] - corners[0]) / size.y;
  const Rect text = engine::ui::TextExtent::Bounds(label);
  Rect rect;
  bool empty = true;
  std::array<glm::vec2, 4> screen{};
  const std::array<glm::vec2, 4> local{{text.min, {text.min.x, text.max.y}, text.max, {text.max.x, text.min.y}}};
  for (std::size_t i = 0; i < local.size(); ++i) {
    const auto point = canvas->WorldToScreen(corners[0] + across * local[i].x + up * local[i].y);
    if (!point) return std::nullopt;
    screen[i] = *point;
    Include(rect, empty, *point);
  }
  // Font size: the drawn height of the text's left side over its lines.
  const float lines = static_cast<float>(engine::ui::TextExtent::Lines(label.GetText()));
  const float drawnHeight = glm::length(screen[1] - screen[0]);
  return Box{rect, drawnHeight / (lines * (engine::ui::TextExtent::Ascent - engine::ui::TextExtent::Descent))};
}

std::optional<ScreenBounds::Box> ScreenBounds::OfModels(const engine::SceneObject& object) const {
  const engine::Camera* camera = engine::Camera::Main(*_scene);
  if (!camera) return std::nullopt;
  Rect rect;
  bool empty = true;
  bool behind = false;
  IncludeModels(object, *camera, rect, empty, behind);
  if (empty || behind) return std::nullopt;
  return Box{rect, std::nullopt};
}

}  // namespace platform
