// The game's own work in one frame of the office: the real scene with nine
// hired employees who all work, headless, the scene's Tick alone (no
// renderer). Each iteration times one frame in which all nine are working;
// between timed frames the benchmark hands a new card to whoever finished
// (once a dance is over) and presses pay-all before anyone gets tired,
// through the same touches a player makes, untimed. The per-frame median,
// 99th percentile and worst frame are reported as counters; the mean also
// carries the once-a-second save. So are the heap allocations of the timed
// frames (every operator new of the program is counted): how many a frame
// makes at the median and at most, and how many frames make any.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Random.h"
#include "engine/SilentGameAnalyticsClient.h"
#include "game/domain/Employee.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/scene/DeskworkApplication.h"
#include "game/storage/ProfileJsonWriter.h"
#include "platform/common/ObjectLocator.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kDesks = 9;
constexpr int kDragFrames = 12;

// Nine hired employees at level 0 on the top floor: their tasks take 24 to 34 seconds.
std::string NineEmployeesProfile() {
  Profile profile;
  profile.FinishTutorial();
  profile.AddCoin(1'000'000);
  profile.SetOfficeFloor(2);  // the top floor opens all nine desks
  std::vector<std::shared_ptr<Employee>> employees;
  for (int desk = 0; desk < kDesks; ++desk) {
    employees.push_back(std::make_shared<Employee>(static_cast<EmployeeType>(desk)));
    employees.back()->Hire();
  }
  profile.SetEmployees(employees);
  return ProfileJsonWriter::Write(profile);
}

class WorkingOffice {
 public:
  WorkingOffice()
      : _clock(engine::DateTime()),
        _random(1),
        _game({&_log, &_store, &_clock, &_random, &_analytics}, nullptr, {}),
        _locator(_game.GetScene()) {
    _store.SetString("Profile", NineEmployeesProfile());
    _game.GetScene().SetScreenSize({1080.0f, 1920.0f});
    _game.Start();
    // The employees come back half a second in; the cards are dealt by then.
    Wait(60);
  }

  void Frame() { _game.GetScene().Tick(kFrameSeconds); }
  void Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) Frame();
  }

  // Hands a card to every idle employee and pays everybody once one of
  // them has lost more than one state of morale.
  void KeepEveryoneWorking() {
    const std::vector<EmployeeInstance*>& desks = _game.Office().desks;
    for (int desk = 0; desk < kDesks; ++desk)
      if (!desks[static_cast<std::size_t>(desk)]->_taskStarted) Drag("TaskCard0", "Desk" + std::to_string(desk));
    for (const EmployeeInstance* desk : desks)
      if (desk->_employee->MoraleState() >= EmployeeMoraleState::Normal) {
        Tap("PayAllButton");
        break;
      }
  }

  bool AllWorking() const {
    return std::all_of(_game.Office().desks.begin(), _game.Office().desks.end(),
                       [](const EmployeeInstance* desk) { return desk->_taskStarted; });
  }

 private:
  glm::vec2 Locate(const std::string& name) const {
    std::string error;
    const auto point = _locator.Locate(name, error);
    if (!point) throw std::runtime_error(error);
    return *point;
  }

  void Drag(const std::string& from, const std::string& to) {
    const glm::vec2 start = Locate(from);
    const glm::vec2 end = Locate(to);
    engine::Input& input = _game.GetScene().GetInput();
    input.FingerDown(0, start);
    Frame();
    for (int step = 1; step <= kDragFrames; ++step) {
      input.FingerMoved(0, start + (end - start) * (static_cast<float>(step) / kDragFrames));
      Frame();
    }
    input.FingerUp(0, end);
    Frame();
  }

  void Tap(const std::string& name) {
    const glm::vec2 at = Locate(name);
    _game.GetScene().GetInput().FingerDown(0, at);
    Frame();
    _game.GetScene().GetInput().FingerUp(0, at);
    Frame();
  }

  engine::Log _log;
  engine::MemoryPreferencesStore _store;
  engine::ManualClock _clock;
  engine::Random _random;
  engine::SilentGameAnalyticsClient _analytics;
  DeskworkApplication _game;
  platform::ObjectLocator _locator;
};

double Percentile(std::vector<double> values, double fraction) {
  const auto at = static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + at, values.end());
  return values[static_cast<std::size_t>(at)];
}

void OfficeFrameWithNineWorking(benchmark::State& state) {
  WorkingOffice office;
  std::vector<double> frames;
  std::vector<double> allocations;
  frames.reserve(state.max_iterations);
  allocations.reserve(state.max_iterations);
  for (auto _ : state) {
    // A dancer takes no card for seven seconds: wait for the dance to end.
    for (int attempt = 0; !office.AllWorking(); ++attempt) {
      if (attempt == 30) throw std::runtime_error("the employees take no cards");
      office.KeepEveryoneWorking();
      if (!office.AllWorking()) office.Wait(30);
    }
    const std::size_t allocationsBefore = bench::Allocations();
    const auto start = std::chrono::steady_clock::now();
    office.Frame();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    allocations.push_back(static_cast<double>(bench::Allocations() - allocationsBefore));
    state.SetIterationTime(took.count());
    frames.push_back(took.count() * 1e6);
    if (frames.size() % 600 == 0) office.KeepEveryoneWorking();
  }
  if (frames.empty()) return;
  state.counters["median_us"] = Percentile(frames, 0.5);
  state.counters["p99_us"] = Percentile(frames, 0.99);
  state.counters["max_us"] = *std::max_element(frames.begin(), frames.end());
  state.counters["allocs_median"] = Percentile(allocations, 0.5);
  state.counters["allocs_max"] = *std::max_element(allocations.begin(), allocations.end());
  state.counters["allocating_frames"] =
      static_cast<double>(std::count_if(allocations.begin(), allocations.end(), [](double n) { return n > 0.0; }));
}

BENCHMARK(OfficeFrameWithNineWorking)
    ->UseManualTime()
    ->Iterations(36000)  // ten minutes of play
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
