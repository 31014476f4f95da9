#include "game/scene/NextGoalFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "game/employees/EmployeeInstance.h"
#include "game/office/OfficeInstance.h"
#include "game/presentation/CameraManager.h"
#include "game/scene/OfficeLayout.h"
#include "game/scene/RoomView.h"

namespace officescene {

namespace {

constexpr const char* kBeat = "goal";
constexpr float kBeatScale = 0.22f;
constexpr float kPi = 3.14159265f;

// Two beats that swell and settle, back at the rest scale at the end.
engine::AnimationClip TwoBeats() {
  return {NextGoalFocus::BeatSeconds, [](float t) {
            const float swell = std::sin(2.0f * kPi * t);
            return engine::ClipPose{glm::vec3(1.0f + kBeatScale * swell * swell), glm::vec3(0.0f)};
          }};
}

float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

glm::vec3 NextGoalFocus::RigFor(const glm::vec3& point, const glm::vec3& rig) {
  // The camera hangs from the rig and looks at the office's middle from it,
  // so moving the rig by the point's distance from there brings the point there.
  return {std::clamp(point.x - OfficeLayout::CameraTarget.x, CameraManager::MinX, CameraManager::MaxX), rig.y,
          std::clamp(point.z - OfficeLayout::CameraTarget.z, CameraManager::MinZ, CameraManager::MaxZ)};
}

void NextGoalFocus::Start() {
  _goal->OnFocus.Subscribe([this](const NextGoal::Offer& offer) { Focus(offer); });
}

void NextGoalFocus::Focus(const NextGoal::Offer& offer) {
  const bool desk = offer.kind == NextGoal::Kind::Hire || offer.kind == NextGoal::Kind::Level;
  const engine::SceneObject& thing = desk ? offer.desk->Object() : offer.point->Object();
  _beating =
      desk ? (offer.kind == NextGoal::Kind::Hire ? offer.desk->_emprtySlotCanvas : offer.desk->_employeeInfoCanvas)
           : offer.point->_UI;
  _from = _rig->LocalPosition();
  _to = RigFor(thing.Position(), _from);
  if (_roomView) _to = _roomView->Keep(_to);
  _time = 0.0f;
  _gliding = !_reducedMotion;
  if (_reducedMotion) {
    _rig->SetLocalPosition(_to);
    return;
  }
}

void NextGoalFocus::Update() {
  if (!_gliding) return;
  // The last step put the rig at the glide's point: anything else is a finger's pan.
  const float before = std::min(_time / GlideSeconds, 1.0f);
  if (_rig->LocalPosition() != _from + (_to - _from) * EaseInOut(before)) {
    _gliding = false;
    return;
  }
  _time += DeltaTime();
  const float t = std::min(_time / GlideSeconds, 1.0f);
  _rig->SetLocalPosition(_from + (_to - _from) * EaseInOut(t));
  if (t >= 1.0f) {
    _gliding = false;
    Beat();
  }
}

void NextGoalFocus::Beat() {
  if (!_beating) return;
  auto* player = _beating->GetComponent<engine::AnimationPlayer>();
  if (!player) player = &_beating->AddComponent<engine::AnimationPlayer>();
  if (!player->HasClip(kBeat)) player->AddClip(kBeat, TwoBeats());
  player->Play(kBeat);
}

}  // namespace officescene
