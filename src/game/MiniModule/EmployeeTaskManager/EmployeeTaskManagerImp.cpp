#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerImp.h"

#include <utility>

#include "engine/Container.h"
#include "engine/Scene.h"

namespace MiniModule::EmployeeTaskManager {

void EmployeeTaskManagerImp::Inject(engine::Container& container) {
  _dataSO = &container.Resolve<EmployeeTaskManagerDataSO>();
}

void EmployeeTaskManagerImp::StartNew(std::shared_ptr<Task> task, float taskTime) {
  _currentTask = std::move(task);
  _currentTask->ResetTimesTo(taskTime);
  _onStartedNew.Raise(_currentTask);
}

void EmployeeTaskManagerImp::Pause() {
  if (!IsWorking()) return;
  _isPaused = true;
  StopRoutine(_workRoutine);
  _workRoutine = {};
  _onPaused.Raise(_currentTask);
}

void EmployeeTaskManagerImp::Resume() {
  if (IsWorking()) return;
  _isPaused = false;
  _workRoutine = StartRoutine(Work());
  _onResumed.Raise(_currentTask);
}

void EmployeeTaskManagerImp::WorkFaster() {
  // Neither the loop's state nor the end of the task is tested: only a pause holds it back.
  if (_isPaused || !_currentTask) return;
  _currentTask->ReduceRemainingTimeBy(_dataSO->WorkFasterTick_Seconds());
  _onTickedFaster.Raise(_currentTask);
}

void EmployeeTaskManagerImp::ResetRemainingTime(float newTime) {
  if (!_currentTask) return;
  _currentTask->RemainingTime = newTime;
  _onResetRemainingTime.Raise(_currentTask);
}

bool EmployeeTaskManagerImp::CheckFinished(const std::shared_ptr<Task>& currentTask,
                                           engine::RoutineHandle workRoutine) {
  // Exactly 0 counts as finished.
  if (currentTask->RemainingTime > 0.0f || !workRoutine) return false;
  // The caller's routine, usually the one asking: it ends after its current step.
  StopRoutine(workRoutine);
  _onFinished.Raise(currentTask);
  return true;
}

engine::Routine EmployeeTaskManagerImp::Work() {
  // Runs until Pause stops it; the end of the task is the finish test's business.
  for (;;) {
    co_await engine::WaitSeconds{_dataSO->WorkTick_Seconds()};
    if (!_currentTask) continue;
    _currentTask->ReduceRemainingTimeBy(_dataSO->WorkTick_Seconds());
    _onTicked.Raise(_currentTask);
  }
}

bool EmployeeTaskManagerImp::IsWorking() const {
  // A routine also ends when the timer's object is deactivated.
  return _workRoutine && GetScene().Scheduler().IsRunning(_workRoutine);
}

}  // namespace MiniModule::EmployeeTaskManager
