#include "game/cues/PayAllAlert.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "game/cues/MoraleBubble.h"
#include "game/employees/EmployeeInstance.h"
#include "game/employees/EmployeeInstanceManager.h"

namespace officescene {

namespace {

constexpr float kPulsesPerSecond = 1.5f;
constexpr float kPulseScale = 0.18f;

}  // namespace

void PayAllAlert::Update() {
  const bool wanted =
      std::any_of(_roster->Employees.begin(), _roster->Employees.end(), [](const EmployeeInstance* slot) {
        return slot->_employee && slot->_employee->IsHired() && MoraleBubble::NeedsPay(slot->_employee->MoraleState());
      });
  if (wanted != _shown) {
    _shown = wanted;
    _badge->SetActive(wanted);
    _time = 0.0f;
  }
  if (!_shown || _reducedMotion) return;
  _time += DeltaTime();
  // A beat that rises quickly and settles: easier on the eye than a sine.
  const float phase = std::fmod(_time * kPulsesPerSecond, 1.0f);
  _pulse->SetLocalScale(
      glm::vec3(1.0f + kPulseScale * std::exp(-6.0f * phase) * std::sin(3.14159265f * std::min(phase * 4.0f, 1.0f))));
}

}  // namespace officescene
