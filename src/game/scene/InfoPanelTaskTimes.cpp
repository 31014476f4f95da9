#include "game/scene/InfoPanelTaskTimes.h"

#include <cstddef>
#include <string>

#include "engine/NumberFormat.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/domain/Employee.h"
#include "game/domain/EmployeeMoraleState.h"
#include "game/domain/TaskColor.h"
#include "game/employees/EmployeeInstance.h"
#include "game/MiniModule/TaskTimeCalculator/TaskTimeCalculatorController.h"
#include "game/tasks/DragTaskEvent.h"
#include "game/ui/EmployeeInfoUI.h"

namespace officescene {

namespace {

std::string LevelName(std::int32_t level) { return "LVL " + engine::FormatInt(static_cast<std::int64_t>(level) + 1); }

// The seconds of a task colour at a level, or a dash where that level takes no such task.
std::string Seconds(MiniModule::TaskTimeCalculator::TaskTimeCalculatorController& rule, std::int32_t level,
                    std::size_t color) {
  if (static_cast<TaskColor>(color) == TaskColor::Black && level < DragTaskEvent::BlackTaskLevel) return "\u2013";
  return engine::FormatFloat(rule.GetCalculated(level, static_cast<std::int32_t>(color),
                                                static_cast<std::int32_t>(EmployeeMoraleState::Motivated)));
}

}  // namespace

void InfoPanelTaskTimes::Update() {
  const Employee* employee = _panel->ShownEmployee();
  if (!employee || !_panel->ShownSlot()) return;
  if (employee == _shown && employee->Level() == _shownLevel) return;
  _shown = employee;
  _shownLevel = employee->Level();
  Paint(*employee);
}

void InfoPanelTaskTimes::Paint(const Employee& employee) {
  auto& rule = _panel->ShownSlot()->TaskTimeCalculator();
  const std::int32_t level = employee.Level();
  // A damaged save's level past the top is shown as the top; the rule's table ends there.
  const std::int32_t top = EmployeeInfoUI::LastUpgradableLevel + 1;
  const std::int32_t now = level < 0 ? 0 : level > top ? top : level;
  const bool hasNext = now < top;
  _levelCaption->SetText(LevelName(now));
  _nextRow->SetActive(hasNext);
  if (hasNext) _nextCaption->SetText(LevelName(now + 1));
  for (std::size_t color = 0; color < Palette::TaskColorCount; ++color) {
    _now[color]->SetText(Seconds(rule, now, color));
    if (hasNext) _next[color]->SetText(Seconds(rule, now + 1, color));
  }
  const bool blackLater = now < DragTaskEvent::BlackTaskLevel;
  _blackNote->Object().SetActive(blackLater);
  if (blackLater) _blackNote->SetText("Black tasks come with " + LevelName(DragTaskEvent::BlackTaskLevel));
}

}  // namespace officescene
