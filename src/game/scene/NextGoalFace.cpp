#include "game/scene/NextGoalFace.h"

#include <algorithm>
#include <cstddef>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/employees/EmployeeInstance.h"
#include "game/scene/CharacterLook.h"
#include "game/ui/NextGoal.h"

namespace officescene {

void NextGoalFace::LateUpdate() {
  const auto& shown = _goal->Shown();
  const bool desk = shown && shown->desk && shown->desk->_employee;
  _face->SetActive(desk);
  if (!desk) return;
  const Employee& employee = *shown->desk->_employee;
  // A hire brings the first outfit, a level the next one.
  const int level = shown->kind == NextGoal::Kind::Hire ? 0 : employee.Level() + 1;
  if (shown->desk == _desk && level == _level) return;
  _desk = shown->desk;
  _level = level;
  const Person& person = Person::ForDesk(static_cast<std::size_t>(employee.Type()));
  const auto look = static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(CharacterLook::LevelCount) - 1));
  const CharacterLook& outfit = CharacterLook::ByLevel()[look];
  _hair->SetColor(person.hair);
  _head->SetColor(person.skin);
  _body->SetColor(outfit.jacket ? outfit.jacketColor : person.shirt);
}

}  // namespace officescene
