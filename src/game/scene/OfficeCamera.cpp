#include "game/scene/OfficeCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/scene/HudBuilder.h"
#include "game/scene/OfficeLayout.h"

namespace officescene {

namespace {

// How far above the buttons' top edge the front of the room shows, as a
// share of the screen's height.
constexpr float kFrontMargin = 0.015f;

}  // namespace

void OfficeCamera::Frame() {
  const float aspect = _camera->Aspect();
  if (!(aspect > 0.0f)) return;
  const glm::vec3 toTarget = OfficeLayout::CameraTarget - OfficeLayout::CameraPosition;
  // The vertical angle that shows the office's width at the target's distance.
  const float fitting = 2.0f * std::atan(OfficeLayout::OfficeHalfWidth / (glm::length(toTarget) * aspect));
  _camera->fieldOfView = std::max(OfficeLayout::CameraFieldOfView, glm::degrees(fitting));

  // The tilt that puts the room's front edge just above the action buttons:
  // that edge lies this far below the middle of the picture, in the
  // camera's own angle.
  const glm::vec2 screen = glm::max(ScreenSize(), glm::vec2(1.0f));
  const float buttonsTop = HudBuilder::ActionRowTop * engine::ui::Canvas::ScaleFactorFor(screen) / screen.y;
  const float below = 1.0f - 2.0f * std::min(buttonsTop + kFrontMargin, 1.0f);
  const float offCentre = std::atan(below * std::tan(glm::radians(_camera->fieldOfView) * 0.5f));
  const glm::vec3 toFront = OfficeLayout::FrontEdge - OfficeLayout::CameraPosition;
  const float frontDown = std::atan2(-toFront.y, glm::length(glm::vec2(toFront.x, toFront.z)));
  const float pitch = frontDown - offCentre;
  const glm::vec3 viewing{0.0f, -std::sin(pitch), -std::cos(pitch)};
  const glm::quat tilt = glm::quatLookAtRH(viewing, glm::vec3(0.0f, 1.0f, 0.0f));
  // Only a changed tilt moves the camera: a still one leaves the scene's
  // transforms as they are.
  if (tilt != _camera->Object().LocalRotation()) _camera->Object().SetLocalRotation(tilt);
}

}  // namespace officescene
