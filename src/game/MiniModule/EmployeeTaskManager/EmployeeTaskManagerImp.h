#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/IInitializable.h"
#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerController.h"

namespace engine {
class Container;
}

namespace MiniModule::EmployeeTaskManager {

// The scene's one work timer. Its own loop is idle at first, running after
// Resume and paused after Pause; WorkFaster acts unless paused. Without a
// current task the loop's ticks and WorkFaster work on nothing and raise nothing.
class EmployeeTaskManagerImp : public engine::Component,
                               public EmployeeTaskManagerController,
                               public engine::IInitializable {
 public:
  void Inject(engine::Container& container);
  // Registered for the container's initialisation step; there is nothing to prepare.
  void Initialize() override {}

  const EmployeeTaskManagerDataSO& DataSO() const override { return *_dataSO; }
  TaskEvent& OnStartedNew() override { return _onStartedNew; }
  TaskEvent& OnPaused() override { return _onPaused; }
  TaskEvent& OnResumed() override { return _onResumed; }
  TaskEvent& OnTicked() override { return _onTicked; }
  TaskEvent& OnTickedFaster() override { return _onTickedFaster; }
  TaskEvent& OnFinished() override { return _onFinished; }
  TaskEvent& OnResetRemainingTime() override { return _onResetRemainingTime; }

  // Makes `task` the loop's current task with `taskTime` seconds of work.
  void StartNew(std::shared_ptr<Task> task, float taskTime) override;
  void Pause() override;
  void Resume() override;
  std::shared_ptr<Task> GetCurrent() override { return _currentTask; }
  void WorkFaster() override;
  // Sets the current task's remaining time.
  void ResetRemainingTime(float newTime) override;
  bool CheckFinished(const std::shared_ptr<Task>& currentTask, engine::RoutineHandle workRoutine) override;

 private:
  engine::Routine Work();
  bool IsWorking() const;

  const EmployeeTaskManagerDataSO* _dataSO = nullptr;
  TaskEvent _onStartedNew;
  TaskEvent _onPaused;
  TaskEvent _onResumed;
  TaskEvent _onTicked;
  TaskEvent _onTickedFaster;
  TaskEvent _onFinished;
  TaskEvent _onResetRemainingTime;
  std::shared_ptr<Task> _currentTask;
  engine::RoutineHandle _workRoutine;
  bool _isPaused = false;
};

}  // namespace MiniModule::EmployeeTaskManager
