#pragma once
#include <cstdint>
#include <memory>

#include "game/domain/EmployeeMoraleState.h"
#include "game/domain/EmployeeType.h"
#include "game/domain/Task.h"
#include "game/domain/WrappingAdd.h"

// The record of one desk slot's employee. Shared by reference between the
// profile, the desk slot and the staff list.
class Employee {
 public:
  Employee() = default;
  // A desk slot's initial record, with its scene-set values.
  explicit Employee(EmployeeType type, EmployeeMoraleState moraleState = EmployeeMoraleState::Motivated)
      : _moraleState(moraleState), _type(type) {}

  void AddTotalTask() { _totalTaskDone = WrappingAdd(_totalTaskDone, 1); }
  void AddTaskDone() { _taskDoneForDance = WrappingAdd(_taskDoneForDance, 1); }
  void ResetTaskDone() { _taskDoneForDance = 0; }
  void Hire() { _isHired = true; }
  void AddLevel() { _level = WrappingAdd(_level, 1); }
  void ResetLevel() { _level = 0; }
  // true: one step better (towards Motivated); false: one step worse.
  // Callers keep the morale within Motivated to Resignation.
  void ChangeMoralState(bool isIncrease) {
    _moralLevel = WrappingAdd(_moralLevel, isIncrease ? -1 : 1);
    _moraleState = static_cast<EmployeeMoraleState>(_moralLevel);
  }
  void SetMoraleState(std::int32_t moraleIndex) {
    _moralLevel = moraleIndex;
    _moraleState = static_cast<EmployeeMoraleState>(moraleIndex);
  }
  // The grade is not stored, so a record read back from a save has D1. The
  // roster gives each stored record the grade of its desk slot again, so that
  // an empty desk keeps its price across runs; nothing else changes it.
  void SetType(EmployeeType type) { _type = type; }

  std::int32_t Level() const { return _level; }
  EmployeeMoraleState MoraleState() const { return _moraleState; }
  EmployeeType Type() const { return _type; }
  std::int32_t MoralLevel() const { return _moralLevel; }
  bool IsHired() const { return _isHired; }
  std::int32_t TaskDoneForDance() const { return _taskDoneForDance; }
  std::int32_t TotalTaskDone() const { return _totalTaskDone; }

  // Public read-write members.
  std::shared_ptr<Task> taskDoing;
  std::int32_t SpentTimeInCurrentMorale = 0;
  std::int32_t Reward = 0;

 private:
  friend struct SaveMemberTable;  // names the persisted fields for the save
  friend class ProfileSanitizer;  // brings stored values into range

  std::int32_t _level = 0;
  std::int32_t _moralLevel = 0;
  std::int32_t _taskDoneForDance = 0;
  std::int32_t _totalTaskDone = 0;
  bool _isHired = false;
  EmployeeMoraleState _moraleState = EmployeeMoraleState::Motivated;
  EmployeeType _type = EmployeeType::D1;
};
