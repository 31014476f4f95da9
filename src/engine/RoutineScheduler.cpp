#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/Log.h"

namespace engine {

void WaitSeconds::await_suspend(Routine::Handle handle) const noexcept {
  auto& promise = handle.promise();
  promise.wakeAtMicros = promise.scheduler->NowMicros() + RoutineScheduler::ToMicros(seconds);
  promise.suspendedInStep = promise.scheduler->Step();
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
  auto& promise = handle.promise();
  // Due at once, so only the step stamp below holds the routine back until the next AdvanceTo.
  promise.wakeAtMicros = promise.scheduler->NowMicros();
  promise.suspendedInStep = promise.scheduler->Step();
}

std::int64_t RoutineScheduler::ToMicros(float seconds) {
  if (!(seconds > 0.0f)) return 0;  // also NaN
  // Whole microseconds: 0.25 seconds becomes 250,000.
  return std::llround(static_cast<double>(seconds) * 1e6);
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& [id, entry] : _routines) entry.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  // Must come before the first resume, because the waits read the scheduler from the promise.
  handle.promise().scheduler = this;
  const std::uint64_t id = ++_lastId;
  _routines.emplace(id, RoutineEntry{handle, owner});
  ++_ownedBy[owner];
  // The first step runs inside this call, so a routine without waits is already gone when its
  // handle is returned.
  Resume(id);
  return RoutineHandle(id);
}

void RoutineScheduler::Resume(std::uint64_t id) {
  auto it = _routines.find(id);
  if (it == _routines.end()) return;
  it->second.running = true;
  it->second.handle.resume();
  // The step may have started or stopped other routines: look the entry up again.
  it = _routines.find(id);
  if (it == _routines.end()) return;
  it->second.running = false;
  Routine::promise_type& promise = it->second.handle.promise();
  _earliestMicros = std::min(_earliestMicros, promise.wakeAtMicros);
  if (promise.failure) {
    if (_log) {
      try {
        std::rethrow_exception(promise.failure);
      } catch (const std::exception& error) {
        _log->Error(std::string("A timed routine stopped on an error: ") + error.what());
      } catch (...) {
        _log->Error("A timed routine stopped on an unknown error");
      }
    }
    Destroy(it);
    return;
  }
  if (it->second.stopped || it->second.handle.done()) Destroy(it);
}

void RoutineScheduler::Destroy(std::map<std::uint64_t, RoutineEntry>::iterator it) {
  // The entry leaves both maps before the frame is destroyed, so a destructor in the frame that
  // calls back into the scheduler no longer finds this routine.
  Routine::Handle handle = it->second.handle;
  if (const auto owned = _ownedBy.find(it->second.owner); owned != _ownedBy.end() && --owned->second == 0)
    _ownedBy.erase(owned);
  _routines.erase(it);
  handle.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto it = _routines.find(handle.Id());
  if (it == _routines.end()) return;
  if (it->second.running) {
    it->second.stopped = true;  // destroyed once its current step suspends
    return;
  }
  Destroy(it);
}

void RoutineScheduler::StopAll(const void* owner) {
  // Hiding an object stops the routines of every component below it, and
  // most of them have none: spare those the walk over every routine.
  if (!_ownedBy.contains(owner)) return;
  // Ids are collected first because Stop can erase from the map being walked.
  std::vector<std::uint64_t> ids;
  for (const auto& [id, entry] : _routines)
    if (entry.owner == owner) ids.push_back(id);
  for (std::uint64_t id : ids) Stop(RoutineHandle(id));
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  auto it = _routines.find(handle.Id());
  // A routine that stopped itself counts as not running, even while it finishes its last step.
  return it != _routines.end() && !it->second.stopped;
}

void RoutineScheduler::Invoke(const void* owner, std::string name, float delaySeconds,
                              std::function<void()> operation) {
  const std::int64_t due = _nowMicros + ToMicros(delaySeconds);
  _earliestMicros = std::min(_earliestMicros, due);
  _invokes.emplace(++_lastId, InvokeEntry{owner, std::move(name), due, _step, std::move(operation)});
}

void RoutineScheduler::CancelInvoke(const void* owner, const std::string& name) {
  std::erase_if(_invokes, [&](const auto& item) { return item.second.owner == owner && item.second.name == name; });
}

void RoutineScheduler::CancelAllInvokes(const void* owner) {
  std::erase_if(_invokes, [&](const auto& item) { return item.second.owner == owner; });
}

bool RoutineScheduler::IsInvoking(const void* owner, const std::string& name) const {
  return std::any_of(_invokes.begin(), _invokes.end(),
                     [&](const auto& item) { return item.second.owner == owner && item.second.name == name; });
}

void RoutineScheduler::RunDue() {
  if (_nowMicros < _earliestMicros) return;
  std::vector<std::tuple<std::int64_t, std::uint64_t, bool>>& due = _due;
  due.clear();
  // What is run now sets its own next time as it suspends (see Resume).
  std::int64_t earliest = std::numeric_limits<std::int64_t>::max();
  for (const auto& [id, entry] : _routines) {
    if (entry.stopped) continue;
    const Routine::promise_type& promise = entry.handle.promise();
    if (promise.wakeAtMicros <= _nowMicros && promise.suspendedInStep < _step)
      due.emplace_back(promise.wakeAtMicros, id, true);
    else
      earliest = std::min(earliest, promise.wakeAtMicros);
  }
  for (const auto& [id, entry] : _invokes) {
    if (entry.dueMicros <= _nowMicros && entry.scheduledInStep < _step)
      due.emplace_back(entry.dueMicros, id, false);
    else
      earliest = std::min(earliest, entry.dueMicros);
  }
  _earliestMicros = earliest;
  std::sort(due.begin(), due.end());

  for (const auto& [dueMicros, id, isRoutine] : due) {
    if (isRoutine) {
      auto it = _routines.find(id);
      // Skip a routine that an earlier step stopped or made wait again.
      if (it == _routines.end() || it->second.stopped || it->second.handle.promise().suspendedInStep == _step) continue;
      Resume(id);
    } else {
      auto it = _invokes.find(id);
      if (it == _invokes.end()) continue;  // cancelled by an earlier step
      std::function<void()> operation = std::move(it->second.operation);
      _invokes.erase(it);
      operation();
    }
  }
}

}  // namespace engine
