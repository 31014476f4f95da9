#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Scene.h"

namespace engine {

namespace {

constexpr char kMainCameraTag[] = "MainCamera";

}  // namespace

void Camera::Awake() {
  GetScene().Cameras().Add(*this);
  _listed = true;
}

Camera::~Camera() {
  if (_listed) GetScene().Cameras().Remove(*this);
}

Camera* Camera::Main(const Scene& scene) {
  // Asked every frame by the renderer and by every flying coin: the scene's
  // few cameras, in the scene's order, stand for a walk of all its objects.
  // An object counts by its first camera, as a search of the scene finds it.
  for (Camera* camera : scene.Cameras().All()) {
    const SceneObject& object = camera->Object();
    if (object.IsDestroyed() || !object.ActiveInHierarchy() || object.Tag() != kMainCameraTag) continue;
    if (object.GetComponent<Camera>() == camera && camera->Enabled()) return camera;
  }
  return nullptr;
}

float Camera::Aspect() const {
  // A minimised window may report a zero size; keep the projection finite.
  const glm::vec2 size = glm::max(ScreenSize(), glm::vec2(1.0f));
  return size.x / size.y;
}

glm::mat4 Camera::View() const {
  const glm::mat4 eyeToWorld =
      glm::translate(glm::mat4(1.0f), Object().Position()) * glm::mat4_cast(Object().Rotation());
  return glm::inverse(eyeToWorld);
}

glm::mat4 Camera::Projection() const {
  return glm::perspectiveRH_NO(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

void Camera::LookAt(const glm::vec3& target, const glm::vec3& up) {
  const glm::vec3 direction = target - Object().Position();
  // A target at the camera's own position gives no direction to normalise, so the rotation is left
  // as it is.
  if (glm::length(direction) < 1e-6f) return;
  const glm::vec3 viewing = glm::normalize(direction);
  // Looking straight along `up` leaves the roll undefined: take another up.
  const glm::vec3 safeUp = glm::length(glm::cross(viewing, up)) < 1e-6f ? glm::vec3(0.0f, 0.0f, -1.0f) : up;
  // quatLookAtRH turns local -z towards the direction.
  Object().SetRotation(glm::quatLookAtRH(viewing, safeUp));
}

glm::vec3 Camera::EyePoint(glm::vec2 viewport, float depth) const {
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float halfWidth = halfHeight * Aspect();
  // With a 60 degree view and aspect 2, the half extents at depth 1 are about 0.577 high and 1.155
  // wide, so viewport (1, 0.5) at depth 10 becomes about (11.55, 0, -10).
  return {(viewport.x * 2.0f - 1.0f) * halfWidth * depth, (viewport.y * 2.0f - 1.0f) * halfHeight * depth, -depth};
}

glm::vec3 Camera::EyeToWorld(const glm::vec3& eye) const { return Object().Position() + Object().Rotation() * eye; }

Ray Camera::ScreenPointToRay(glm::vec2 screenPixels) const {
  const glm::vec2 size = glm::max(ScreenSize(), glm::vec2(1.0f));
  const glm::vec3 onNearPlane = EyePoint(screenPixels / size, nearClipPlane);
  return Ray(EyeToWorld(onNearPlane), Object().Rotation() * onNearPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 eye = glm::inverse(Object().Rotation()) * (world - Object().Position());
  const float depth = -eye.z;
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float halfWidth = halfHeight * Aspect();
  const glm::vec2 ndc(eye.x / (depth * halfWidth), eye.y / (depth * halfHeight));
  const glm::vec2 size = ScreenSize();
  return {(ndc.x + 1.0f) * 0.5f * size.x, (ndc.y + 1.0f) * 0.5f * size.y, depth};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  return EyeToWorld(EyePoint(glm::vec2(viewport), viewport.z));
}

}  // namespace engine
