#pragma once
#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "game/look/Palette.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Text;
}
class Employee;
class EmployeeInfoUI;

namespace officescene {

// What the next level gives, on the information panel: the seconds each
// task colour takes at the employee's level and at the next one, both at
// full morale, as the task-time rule the slot uses works them out; and,
// below the level from which an employee takes Black tasks, that they come
// with it. A colour the employee cannot take shows a dash. Repaints when
// the record or its level changes.
class InfoPanelTaskTimes : public engine::Component {
 public:
  EmployeeInfoUI* _panel = nullptr;
  engine::ui::Text* _levelCaption = nullptr;  // "LVL n", the row of the level now
  engine::ui::Text* _nextCaption = nullptr;   // "LVL n+1", the row of the next one
  engine::SceneObject* _nextRow = nullptr;    // hidden at the top level
  std::array<engine::ui::Text*, Palette::TaskColorCount> _now{};
  std::array<engine::ui::Text*, Palette::TaskColorCount> _next{};
  engine::ui::Text* _blackNote = nullptr;

 protected:
  void Update() override;

 private:
  void Paint(const Employee& employee);

  const Employee* _shown = nullptr;
  std::int32_t _shownLevel = -1;
};

}  // namespace officescene
