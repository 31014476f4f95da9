#include "game/scene/OfficeCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "game/scene/OfficeLayout.h"

namespace officescene {

void OfficeCamera::Frame() {
  const float aspect = _camera->Aspect();
  if (!(aspect > 0.0f)) return;
  const float distance = glm::length(OfficeLayout::CameraTarget - OfficeLayout::CameraPosition);
  // The vertical angle that shows the office's width at the target's distance.
  const float fitting = 2.0f * std::atan(OfficeLayout::OfficeHalfWidth / (distance * aspect));
  _camera->fieldOfView = std::max(OfficeLayout::CameraFieldOfView, glm::degrees(fitting));
}

}  // namespace officescene
