#include "game/cues/CardReturnFlight.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "game/cues/PlateFlash.h"
#include "game/employees/EmployeeInstance.h"
#include "game/tasks/DragTaskEvent.h"

namespace officescene {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kShakes = 3.0f;

}  // namespace

void CardReturnFlight::Start() {
  _drag->OnRefused.Subscribe(
      [this](const glm::vec3& droppedAt, EmployeeInstance* refusedBy) { Refused(droppedAt, refusedBy); });
}

void CardReturnFlight::Refused(const glm::vec3& droppedAt, EmployeeInstance* refusedBy) {
  if (refusedBy)
    if (auto* flash = refusedBy->Object().GetComponent<PlateFlash>()) flash->Flash();
  if (_reducedMotion) return;
  // The card is back at its place; its face starts where the finger let go.
  _from = Object().InverseTransformPoint(droppedAt);
  _from.z = 0.0f;
  _shake = refusedBy != nullptr;
  _time = 0.0f;
  _face->SetLocalPosition(_from);
}

void CardReturnFlight::LateUpdate() {
  if (_time >= Seconds) return;
  _time += DeltaTime();
  const float t = std::fmin(_time / Seconds, 1.0f);
  // Eases in to its place; a refusal adds a dying side-to-side shake.
  const float left = (1.0f - t) * (1.0f - t) * (1.0f - t);
  glm::vec3 at = _from * left;
  if (_shake) at.x += ShakeAmplitude * (1.0f - t) * std::sin(2.0f * kPi * kShakes * t);
  _face->SetLocalPosition(at);
}

}  // namespace officescene
