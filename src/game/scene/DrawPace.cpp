#include "game/scene/DrawPace.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "game/employees/EmployeeInstance.h"
#include "game/presentation/CoinEffectManager.h"
#include "game/presentation/CoinMoveToUI.h"
#include "game/scene/OfficeScene.h"

namespace officescene {

void DrawPace::Observe(const engine::Scene& scene, const OfficeScene& office, float deltaSeconds) {
  // Every part is looked at each frame: the camera's pose must stay current.
  const bool cameraMoved = CameraMoved(office);
  if (scene.GetInput().TouchCount() > 0 || CoinsInFlight(office) || cameraMoved)
    _sinceMotion = 0.0f;
  else if (WantsFullRate())
    _sinceMotion += deltaSeconds;
}

bool DrawPace::CoinsInFlight(const OfficeScene& office) {
  // A desk's payout coins are pooled: shown only while they fly.
  for (const EmployeeInstance* desk : office.desks) {
    if (!desk || !desk->_payEffect) continue;
    for (const CoinMoveToUI* coin : desk->_payEffect->_coins)
      if (coin->Object().ActiveInHierarchy()) return true;
  }
  return false;
}

bool DrawPace::CameraMoved(const OfficeScene& office) {
  if (!office.camera) return false;
  const engine::SceneObject& object = office.camera->Object();
  const CameraPose pose{object.Position(), object.Rotation(), office.camera->fieldOfView};
  const bool moved = pose != _lastCamera;
  _lastCamera = pose;
  return moved;
}

}  // namespace officescene
