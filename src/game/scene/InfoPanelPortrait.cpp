#include "game/scene/InfoPanelPortrait.h"

#include <algorithm>
#include <cstddef>

#include "engine/NumberFormat.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/domain/Employee.h"
#include "game/look/Palette.h"
#include "game/scene/CharacterLook.h"
#include "game/ui/EmployeeInfoUI.h"

namespace officescene {

const char* InfoPanelPortrait::MoodName(EmployeeMoraleState state) {
  switch (state) {
    case EmployeeMoraleState::Motivated: return "Motivated";
    case EmployeeMoraleState::Alright: return "Alright";
    case EmployeeMoraleState::Normal: return "Normal";
    case EmployeeMoraleState::Tired: return "Tired";
    case EmployeeMoraleState::Angry: return "Angry";
    case EmployeeMoraleState::Resignation: break;
  }
  return "Angry";  // never reached in play: the worst mood shown
}

void InfoPanelPortrait::Update() {
  const Employee* employee = _panel->ShownEmployee();
  if (!employee) return;
  const bool newRecord = employee != _shown;
  if (newRecord || employee->Level() != _shownLevel) {
    _shownLevel = employee->Level();
    _level->SetText("LVL " + engine::FormatInt(static_cast<std::int64_t>(_shownLevel) + 1));
    // A damaged save's level still gets the nearest outfit.
    const auto look = static_cast<std::size_t>(std::clamp<std::int32_t>(_shownLevel, 0, CharacterLook::LevelCount - 1));
    Paint(Person::ForDesk(static_cast<std::size_t>(employee->Type())), CharacterLook::ByLevel()[look]);
  }
  if (newRecord || employee->MoraleState() != _shownMood) {
    _shownMood = employee->MoraleState();
    _mood->SetText(MoodName(_shownMood));
    const auto mood = std::min(static_cast<std::size_t>(_shownMood), Palette::MoraleCount - 1);
    _mood->SetColor(Palette::MoraleColors()[mood]);
  }
  _shown = employee;
}

void InfoPanelPortrait::Paint(const Person& person, const CharacterLook& look) {
  _hair->SetColor(person.hair);
  _hairExtra->SetColor(person.hair);
  _hairExtra->Object().SetActive(person.hairStyle == HairStyle::Bun || person.hairStyle == HairStyle::Curly);
  _head->SetColor(person.skin);
  _body->SetColor(look.jacket ? look.jacketColor : person.shirt);
  _front->SetColor(person.shirt);
  _front->Object().SetActive(look.jacket);
  _tie->SetColor(look.tieColor);
  _tie->Object().SetActive(look.tie);
  _glasses->Object().SetActive(look.glasses);
  _crown->Object().SetActive(look.gold);
}

}  // namespace officescene
