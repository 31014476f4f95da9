#include "game/scene/RoomView.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "game/presentation/CameraManager.h"
#include "game/scene/OfficeLayout.h"

namespace officescene {

namespace {

// Halvings of the way between a fitting and a failing rig position: a
// thousandth of a millimetre over the longest way the touch camera's box allows.
constexpr int kHalvings = 24;
// How finely the depths of the touch camera's box are tried for one that
// fits, in steps of a quarter of a unit.
constexpr int kDepthSteps = 80;
constexpr float kInside = 0.01f;

}  // namespace

bool RoomView::SeesRoom(const engine::Ray& ray) {
  // A centimetre inside the room's edges, so that the rounding of the
  // camera's transform never shows the edge itself.
  const float sides = OfficeLayout::SideWallX - kInside;
  const float back = OfficeLayout::BackWallZ + kInside;
  const glm::vec3& from = ray.origin;
  const glm::vec3& way = ray.direction;
  if (std::abs(from.x) >= sides || from.z <= back) return false;
  // The floor in front of the back wall, between the side walls...
  if (way.y < 0.0f) {
    const glm::vec3 ground = ray.GetPoint(-from.y / way.y);
    if (ground.z >= back) return std::abs(ground.x) <= sides && ground.z <= OfficeLayout::ViewFront - kInside;
  }
  // ...or else the back wall, below its top. A ray that would meet a side
  // wall first sees that wall end on, and past its front end only the sky.
  if (way.z >= 0.0f) return false;
  const glm::vec3 wall = ray.GetPoint((back - from.z) / way.z);
  return std::abs(wall.x) <= sides && wall.y <= OfficeLayout::WallHeight - kInside;
}

bool RoomView::Fits(const Corners& corners, const glm::vec3& shift) {
  for (const engine::Ray& corner : corners)
    if (!SeesRoom(engine::Ray(corner.origin + shift, corner.direction))) return false;
  return true;
}

template <typename Fit>
float RoomView::LastFitting(Fit fits, float from, float to) {
  for (int halving = 0; halving < kHalvings; ++halving) {
    const float middle = (from + to) * 0.5f;
    (fits(middle) ? from : to) = middle;
  }
  return from;
}

template <typename Fit>
std::optional<RoomView::Depths> RoomView::FittingDepths(Fit fits, float height) {
  const auto at = [&](float depth) { return fits({0.0f, height, depth}); };
  for (int step = 0; step <= kDepthSteps; ++step) {
    const float depth = CameraManager::MinZ + (CameraManager::MaxZ - CameraManager::MinZ) * static_cast<float>(step) /
                                                  static_cast<float>(kDepthSteps);
    if (!at(depth)) continue;
    return Depths{at(CameraManager::MinZ) ? CameraManager::MinZ : LastFitting(at, depth, CameraManager::MinZ),
                  at(CameraManager::MaxZ) ? CameraManager::MaxZ : LastFitting(at, depth, CameraManager::MaxZ)};
  }
  return std::nullopt;
}

glm::vec3 RoomView::Keep(const glm::vec3& wanted) const {
  const engine::SceneObject* rig = _camera->Object().Parent();
  const glm::vec2 screen = ScreenSize();
  if (!rig || !(screen.x > 0.0f && screen.y > 0.0f)) return wanted;
  const Corners corners{_camera->ScreenPointToRay({0.0f, 0.0f}), _camera->ScreenPointToRay({screen.x, 0.0f}),
                        _camera->ScreenPointToRay({0.0f, screen.y}), _camera->ScreenPointToRay(screen)};
  // The rig stands at the top of the scene: its local position is a world
  // one, and a move of it moves the corners' rays alike.
  const glm::vec3 at = rig->LocalPosition();
  const auto fits = [&](const glm::vec3& position) { return Fits(corners, position - at); };
  if (fits(wanted)) return wanted;
  // A screen whose room does not fit the view from the start is left as the touch camera's box has it.
  if (!fits(glm::vec3(0.0f))) return wanted;

  // The height asked for if the room fits it at some depth, else the
  // nearest one that does; then the nearest depth and the nearest side.
  float height = wanted.y;
  std::optional<Depths> depths = FittingDepths(fits, height);
  if (!depths) {
    height = LastFitting([&](float y) { return FittingDepths(fits, y).has_value(); }, 0.0f, wanted.y);
    depths = FittingDepths(fits, height);
    if (!depths) return wanted;
  }
  const float depth = std::clamp(wanted.z, depths->back, depths->front);
  const auto side = [&](float x) { return fits({x, height, depth}); };
  return {side(wanted.x) ? wanted.x : LastFitting(side, 0.0f, wanted.x), height, depth};
}

void RoomView::LateUpdate() {
  engine::SceneObject* rig = _camera->Object().Parent();
  if (!rig) return;
  const glm::vec3 at = rig->LocalPosition();
  const glm::vec3 kept = Keep(at);
  if (kept != at) rig->SetLocalPosition(kept);
}

}  // namespace officescene
