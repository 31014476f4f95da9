#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "game/domain/EmployeeMoraleState.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class Employee;
class EmployeeInfoUI;

namespace officescene {

struct CharacterLook;
struct Person;

// Who the information panel is about: a small portrait of the employee as
// they sit at their desk (their own skin, hair and shirt, their level's
// outfit), their level ("LVL n", as on the desk) and the name of their
// mood beside its face. Repaints only when the record, its level or its
// morale changes.
class InfoPanelPortrait : public engine::Component {
 public:
  EmployeeInfoUI* _panel = nullptr;
  engine::ui::Text* _level = nullptr;
  engine::ui::Text* _mood = nullptr;
  engine::ui::Image* _hair = nullptr;
  engine::ui::Image* _hairExtra = nullptr;  // a bun or a fuller crown, by hair style
  engine::ui::Image* _head = nullptr;
  engine::ui::Image* _body = nullptr;   // the shirt, or the jacket over it
  engine::ui::Image* _front = nullptr;  // the shirt showing at the front of a jacket
  engine::ui::Image* _tie = nullptr;
  engine::ui::Image* _glasses = nullptr;
  engine::ui::Image* _crown = nullptr;

  // The mood's word, as the panel writes it.
  static const char* MoodName(EmployeeMoraleState state);

 protected:
  void Update() override;

 private:
  void Paint(const Person& person, const CharacterLook& look);

  const Employee* _shown = nullptr;
  std::int32_t _shownLevel = -1;
  EmployeeMoraleState _shownMood = EmployeeMoraleState::Resignation;
};

}  // namespace officescene
