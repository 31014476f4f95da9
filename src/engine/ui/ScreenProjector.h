#pragma once
#include <functional>

#include <glm/vec3.hpp>

namespace engine::ui {

// Projects a world point onto the screen: x and y in pixels (origin bottom
// left, y up), z the depth in front of the camera (zero or less: behind it).
// The main camera's WorldToScreenPoint has this shape, so a world-space
// canvas is given `[&camera](const glm::vec3& p) { return camera.WorldToScreenPoint(p); }`.
using ScreenProjector = std::function<glm::vec3(const glm::vec3& world)>;

}  // namespace engine::ui
