#include "game/cues/ActionEcho.h"

#include "engine/SceneObject.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "game/employees/EmployeeInstance.h"
#include "game/employees/EmployeeInstanceManager.h"

namespace officescene {

void ActionEcho::Start() {
  _button->OnClick().Subscribe([this] { _clicked = true; });
}

void ActionEcho::LateUpdate() {
  if (!_clicked) return;
  _clicked = false;
  _face->Play("pop");
  for (EmployeeInstance* slot : _roster->Employees) {
    const Employee* employee = slot->_employee.get();
    if (!employee || !employee->IsHired() || !slot->Object().ActiveInHierarchy()) continue;
    // A pay-all that went through left everybody Motivated; one that did
    // not (too few coins) left them as they were.
    const bool reached = _action == Action::PayAll
                             ? employee->MoraleState() == EmployeeMoraleState::Motivated
                             : slot->_taskStarted && employee->MoraleState() != EmployeeMoraleState::Angry;
    if (reached) slot->_startTaskEffect->Play();
  }
}

}  // namespace officescene
