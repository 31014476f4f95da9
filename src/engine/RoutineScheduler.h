#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Log;

// Runs timed routines and delayed calls on game time. Time is kept in whole
// microseconds so that waits on a virtual clock are exact and repeatable.
// Everything runs on the main thread, between a frame's updates.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(Log* log = nullptr) : _log(log) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  std::int64_t NowMicros() const { return _nowMicros; }
  // Moves game time on; one call per frame. Work scheduled during a step is
  // never run before the next step, even when it is due at once.
  void AdvanceTo(std::int64_t nowMicros) {
    _nowMicros = nowMicros;
    ++_step;
  }
  std::uint64_t Step() const { return _step; }

  // Starts a routine: it runs at once up to its first wait. `owner` groups
  // routines so that StopAll(owner) can end them together.
  RoutineHandle Start(Routine routine, const void* owner);
  // Stops one routine. A routine that stops itself finishes its current step
  // and never resumes after it.
  void Stop(RoutineHandle handle);
  void StopAll(const void* owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t RunningCount() const { return _routines.size(); }

  // Calls `operation` once after `delaySeconds`. The name lets callers ask
  // about or cancel pending calls of one operation.
  void Invoke(const void* owner, std::string name, float delaySeconds, std::function<void()> operation);
  void CancelInvoke(const void* owner, const std::string& name);
  void CancelAllInvokes(const void* owner);
  bool IsInvoking(const void* owner, const std::string& name) const;

  // Resumes every routine and runs every delayed call that is due now, in the
  // order they fall due. Work that becomes due while this runs waits for the next call.
  void RunDue();

  static std::int64_t ToMicros(float seconds);

 private:
  struct RoutineEntry {
    Routine::Handle handle;
    const void* owner = nullptr;
    bool running = false;
    bool stopped = false;
  };
  struct InvokeEntry {
    const void* owner = nullptr;
    std::string name;
    std::int64_t dueMicros = 0;
    std::uint64_t scheduledInStep = 0;
    std::function<void()> operation;
  };

  void Resume(std::uint64_t id);
  void Destroy(std::map<std::uint64_t, RoutineEntry>::iterator it);

  Log* _log;
  std::int64_t _nowMicros = 0;
  std::uint64_t _step = 0;
  std::uint64_t _lastId = 0;
  std::map<std::uint64_t, RoutineEntry> _routines;        // ordered by start
  std::unordered_map<const void*, std::size_t> _ownedBy;  // routines per owner, for owners with any
  std::map<std::uint64_t, InvokeEntry> _invokes;          // ordered by scheduling
  // No routine waits, and no call is due, before this time: a frame before
  // it has nothing due and is spared the walk over every entry. Lowered by
  // every suspension and every new call, set anew by every walk.
  std::int64_t _earliestMicros = std::numeric_limits<std::int64_t>::min();
  // (due time, sequence, is a routine) of everything due in a RunDue; kept
  // between frames so that a frame with work due allocates nothing.
  std::vector<std::tuple<std::int64_t, std::uint64_t, bool>> _due;
};

}  // namespace engine
