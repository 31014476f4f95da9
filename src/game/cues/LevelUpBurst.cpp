#include "game/cues/LevelUpBurst.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ParticleEffect.h"
#include "game/employees/EmployeeInstance.h"

namespace officescene {

void LevelUpBurst::Update() {
  const Employee* employee = _slot->_employee.get();
  if (!employee) return;
  // A record bound at start-up brings its stored level: nothing to celebrate.
  if (employee != _watched) {
    _watched = employee;
    _level = employee->Level();
    return;
  }
  if (employee->Level() <= _level) {
    _level = employee->Level();
    return;
  }
  _level = employee->Level();
  _burst->Play();
  _plate->Play("pop");
}

}  // namespace officescene
