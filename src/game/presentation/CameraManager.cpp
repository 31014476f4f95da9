#include "game/presentation/CameraManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Container.h"
#include "engine/Input.h"
#include "engine/NumberFormat.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/domain/Profile.h"
#include "game/storage/IProfileStorage.h"

void CameraManager::Inject(engine::Container& container) { _profileStorage = &container.Resolve<IProfileStorage>(); }

void CameraManager::Update() {
  // Without a finger there is nothing to pan or zoom, and the pointer test
  // below has no effect of its own: the frame is spared the scene search and
  // the ray cast through the whole interface.
  if (GetScene().GetInput().TouchCount() == 0) return;
  // A finger on a button or a panel belongs to the interface, not the view,
  // and so does one that went down on a panel and slid off it onto the floor.
  if (IsPointerOverUIObject() || IsTouchFromUIObject()) return;
  if (!_profileStorage->GetProfile().IsMovingTask) Pan();
  if (GetScene().GetInput().TouchCount() >= 2) Zoom();
}

void CameraManager::Pan() {
  const engine::Input& input = GetScene().GetInput();
  if (input.TouchCount() < 1) return;
  Plane = engine::Plane(Object().Up(), Object().Position());

  const engine::Touch& first = input.GetTouch(0);
  const glm::vec3 delta = PlanePositionDelta(first);
  Profile& profile = _profileStorage->GetProfile();
  if (first.phase == engine::TouchPhase::Moved) {
    profile.IsScrolling = true;
    // Previous minus current ground point: the floor under the finger stays under it.
    _camera->SetPosition(_camera->Position() + delta);
  } else if (input.TouchCount() <= 1) {
    profile.IsScrolling = false;
  }

  glm::vec3 local = _camera->LocalPosition();
  if (local.x >= MaxX) {
    local.x = MaxX;
  } else if (local.x <= MinX) {
    local.x = MinX;
  }
  if (local.z >= MaxZ) {
    local.z = MaxZ;
  } else if (local.z <= MinZ) {
    local.z = MinZ;
  }
  _camera->SetLocalPosition(local);
}

void CameraManager::Zoom() {
  const engine::Input& input = GetScene().GetInput();
  const engine::Touch& first = input.GetTouch(0);
  const engine::Touch& second = input.GetTouch(1);
  const glm::vec3 a = PlanePosition(first.position);
  const glm::vec3 b = PlanePosition(second.position);
  const glm::vec3 c = PlanePosition(first.position - first.deltaPosition);
  const glm::vec3 d = PlanePosition(second.position - second.deltaPosition);
  const float ratio = glm::distance(a, b) / glm::distance(c, d);
  GetLog().Info("pinch:" + engine::FormatFloat(ratio));

  // A long frame moves the camera the whole way to the 12-unit step and no further.
  const float t = std::clamp(DeltaTime(), 0.0f, 1.0f);
  // Fingers apart bring the camera nearer; closing or still fingers take it back.
  glm::vec3 local = _camera->LocalPosition();
  const float targetY = ratio > 1.0f ? local.y - ZoomSpeed : local.y + ZoomSpeed;
  local.y = local.y + (targetY - local.y) * t;
  if (local.y >= MaxY) {
    local.y = MaxY;
  } else if (local.y <= MinY) {
    local.y = MinY;
  }
  _camera->SetLocalPosition(local);
}

glm::vec3 CameraManager::PlanePositionDelta(const engine::Touch& touch) const {
  if (touch.phase != engine::TouchPhase::Moved) return glm::vec3(0.0f);
  glm::vec3 before(0.0f);
  glm::vec3 now(0.0f);
  if (!RaycastGround(touch.position - touch.deltaPosition, before) || !RaycastGround(touch.position, now))
    return glm::vec3(0.0f);
  return before - now;
}

glm::vec3 CameraManager::PlanePosition(glm::vec2 screenPos) const {
  glm::vec3 point(0.0f);
  return RaycastGround(screenPos, point) ? point : glm::vec3(0.0f);
}

bool CameraManager::RaycastGround(glm::vec2 screenPos, glm::vec3& point) const {
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  if (!camera) return false;  // nothing looks at the floor
  const engine::Ray ray = camera->ScreenPointToRay(screenPos);
  float enter = 0.0f;
  if (!Plane.Raycast(ray, enter)) return false;
  point = ray.GetPoint(enter);
  return true;
}

const engine::ui::EventSystem* CameraManager::CurrentEventSystem() const {
  // The scene's event system, found each time as the main camera is: it may
  // come and go with the objects of the interface. The scene lists them.
  for (const engine::ui::EventSystem* eventSystem : GetScene().EventSystems().All())
    if (!eventSystem->Object().IsDestroyed() && eventSystem->IsActiveAndEnabled()) return eventSystem;
  return nullptr;
}

bool CameraManager::IsPointerOverUIObject() const {
  const engine::ui::EventSystem* eventSystem = CurrentEventSystem();
  return eventSystem && eventSystem->IsPointerOverWidget();
}

bool CameraManager::IsTouchFromUIObject() const {
  const engine::ui::EventSystem* eventSystem = CurrentEventSystem();
  return eventSystem && eventSystem->FollowsFingerFromWidget();
}
