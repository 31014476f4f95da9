#include "game/tasks/DragTaskEvent.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/MiniModule/TaskGenerationManager/TaskGenerationManagerController.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/storage/IProfileStorage.h"
#include "game/tasks/TaskDataUI.h"

void DragTaskEvent::OnBeginDrag(const engine::ui::PointerEventData& eventData) {
  _originPosition = Object().Position();
  _taskDataUI->_profileStorage->GetProfile().IsMovingTask = true;
  FollowPointer(eventData);
}

void DragTaskEvent::OnDrag(const engine::ui::PointerEventData& eventData) { FollowPointer(eventData); }

// The board lies in a screen-space canvas, where positions are screen pixels.
void DragTaskEvent::FollowPointer(const engine::ui::PointerEventData& eventData) {
  Object().SetPosition({eventData.position.x, eventData.position.y, 0.0f});
}

void DragTaskEvent::OnEndDrag(const engine::ui::PointerEventData& eventData) {
  TaskDataUI& card = *_taskDataUI;
  const std::shared_ptr<Task> task = card.taskInfo;

  const engine::Camera* camera = engine::Camera::Main(GetScene());
  engine::RaycastHit hit;
  // A scene without a camera has nothing to drop on.
  if (!camera || !engine::Physics::Raycast(GetScene(), camera->ScreenPointToRay(eventData.position), hit)) {
    Return(nullptr);
    return;
  }

  engine::SceneObject& target = hit.collider->Object();
  EmployeeInstance* slot = target.Tag() == "Employee" ? target.GetComponent<EmployeeInstance>() : nullptr;
  if (!slot || slot->_taskStarted || !slot->_employee->IsHired() ||
      (task->Color == TaskColor::Black && slot->_employee->Level() < BlackTaskLevel) ||
      slot->_employee->MoraleState() >= RefusingMorale) {
    Return(slot);
    return;
  }

  // Busy from here on, so nothing can hand this slot a second task meanwhile.
  slot->_taskStarted = true;
  // The board adds the replacement card inside this call.
  card.taskGenerationManagerImp->UseTask(task);
  slot->StartNewTask(task);
  card._profileStorage->GetProfile().IsMovingTask = false;
  GetScene().Destroy(Object());
}

void DragTaskEvent::Return(EmployeeInstance* refusedBy) {
  const glm::vec3 droppedAt = Object().Position();
  Object().SetPosition(_originPosition);
  _taskDataUI->_profileStorage->GetProfile().IsMovingTask = false;
  OnRefused.Raise(droppedAt, refusedBy);
}
