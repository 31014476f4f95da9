#pragma once
#include <memory>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerDataSO.h"
#include "game/domain/Task.h"

namespace MiniModule::EmployeeTaskManager {

// The shared work timer: tick lengths for whoever works a task, the finish
// test, and a work loop of its own with pause, resume and work-faster steps.
class EmployeeTaskManagerController {
 public:
  using TaskEvent = engine::Event<std::shared_ptr<Task>>;

  virtual ~EmployeeTaskManagerController() = default;
  virtual const EmployeeTaskManagerDataSO& DataSO() const = 0;
  virtual TaskEvent& OnStartedNew() = 0;
  virtual TaskEvent& OnPaused() = 0;
  virtual TaskEvent& OnResumed() = 0;
  virtual TaskEvent& OnTicked() = 0;
  virtual TaskEvent& OnTickedFaster() = 0;
  virtual TaskEvent& OnFinished() = 0;
  virtual TaskEvent& OnResetRemainingTime() = 0;
  virtual void StartNew(std::shared_ptr<Task> task, float taskTime) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual std::shared_ptr<Task> GetCurrent() = 0;
  virtual void WorkFaster() = 0;
  virtual void ResetRemainingTime(float newTime) = 0;
  // True when the task has just been finished: its remaining time is 0 or
  // less and a routine was given; that routine is stopped and OnFinished raised.
  virtual bool CheckFinished(const std::shared_ptr<Task>& currentTask, engine::RoutineHandle workRoutine) = 0;
};

}  // namespace MiniModule::EmployeeTaskManager
