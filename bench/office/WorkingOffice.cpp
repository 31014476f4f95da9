#include "WorkingOffice.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/domain/Employee.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/storage/ProfileJsonWriter.h"

namespace bench {

namespace {

constexpr int kDesks = 9;
constexpr int kDragFrames = 12;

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

}  // namespace

WorkingOffice::WorkingOffice(engine::PreferencesStore& store)
    : _clock(engine::DateTime()),
      _random(1),
      _game({&_log, &store, &_clock, &_random, &_analytics}, nullptr, {}),
      _locator(_game.GetScene()) {
  store.SetString("Profile", NineEmployeesProfile());
  _game.GetScene().SetScreenSize({1080.0f, 1920.0f});
  _game.Start();
  // The employees come back half a second in; the cards are dealt by then.
  Wait(60);
}

void WorkingOffice::Frame() {
  _game.Frame(kFrameSeconds);
  ++_frames;
}

void WorkingOffice::Wait(int frames) {
  for (int frame = 0; frame < frames; ++frame) Frame();
}

void WorkingOffice::KeepEveryoneWorking() {
  const std::vector<EmployeeInstance*>& desks = _game.Office().desks;
  for (int desk = 0; desk < kDesks; ++desk)
    if (!desks[static_cast<std::size_t>(desk)]->_taskStarted) Drag("TaskCard0", "Desk" + std::to_string(desk));
  for (const EmployeeInstance* desk : desks)
    if (desk->_employee->MoraleState() >= EmployeeMoraleState::Normal) {
      Tap("PayAllButton");
      break;
    }
}

bool WorkingOffice::AllWorking() const {
  return std::all_of(_game.Office().desks.begin(), _game.Office().desks.end(),
                     [](const EmployeeInstance* desk) { return desk->_taskStarted; });
}

glm::vec2 WorkingOffice::Locate(const std::string& name) const {
  std::string error;
  const auto point = _locator.Locate(name, error);
  if (!point) throw std::runtime_error(error);
  return *point;
}

void WorkingOffice::Drag(const std::string& from, const std::string& to) {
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

void WorkingOffice::Tap(const std::string& name) {
  const glm::vec2 at = Locate(name);
  _game.GetScene().GetInput().FingerDown(0, at);
  Frame();
  _game.GetScene().GetInput().FingerUp(0, at);
  Frame();
}

}  // namespace bench
