#pragma once

namespace MiniModule::EmployeeTaskManager {

// Tick lengths of task work, in seconds.
class EmployeeTaskManagerDataSO {
 public:
  EmployeeTaskManagerDataSO() = default;
  EmployeeTaskManagerDataSO(float workTickSeconds, float workFasterTickSeconds)
      : _workTick_Seconds(workTickSeconds), _workFasterTick_Seconds(workFasterTickSeconds) {}

  // The length of one work tick, and the work that one tick takes off a task.
  float WorkTick_Seconds() const { return _workTick_Seconds; }
  // The work that one work-faster step takes off a task.
  float WorkFasterTick_Seconds() const { return _workFasterTick_Seconds; }

 private:
  float _workTick_Seconds = 0.2f;
  float _workFasterTick_Seconds = 1.0f;
};

}  // namespace MiniModule::EmployeeTaskManager
