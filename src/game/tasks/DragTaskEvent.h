#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "game/domain/EmployeeMoraleState.h"

class EmployeeInstance;
class TaskDataUI;

// Drags a task card from the board onto an employee. The card follows the
// pointer; on release a ray from the main camera picks what lies under the
// pointer, and a desk slot whose employee can take the task gets it and the
// card goes. Anything else sends the card back to where the drag began.
// While a card is held the profile's IsMovingTask keeps the camera still.
class DragTaskEvent : public engine::Component,
                      public engine::ui::PointerClickHandler,
                      public engine::ui::BeginDragHandler,
                      public engine::ui::DragHandler,
                      public engine::ui::EndDragHandler {
 public:
  // The morale from which an employee takes no task; it also keeps the
  // task-time rule inside its morale table.
  static constexpr EmployeeMoraleState RefusingMorale = EmployeeMoraleState::Angry;
  // Black tasks need this level (shown as one more).
  static constexpr std::int32_t BlackTaskLevel = 4;

  // Scene data: the card's own view, on the same object.
  TaskDataUI* _taskDataUI = nullptr;

  // A tap on a card does nothing: cards are dragged.
  void OnPointerClick(const engine::ui::PointerEventData&) override {}
  void OnBeginDrag(const engine::ui::PointerEventData& eventData) override;
  void OnDrag(const engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(const engine::ui::PointerEventData& eventData) override;

  // For the presentation, after the card is back: where it was let go and
  // the desk slot that refused it (null when the ray found none).
  engine::Event<const glm::vec3&, EmployeeInstance*> OnRefused;

 private:
  void FollowPointer(const engine::ui::PointerEventData& eventData);
  void Return(EmployeeInstance* refusedBy);

  glm::vec3 _originPosition{0.0f};
};
