#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/Component.h"

namespace engine {
class Container;
}
namespace EmployeeDataGiver::controller {
class EmployeeDataController;
}
class EmployeeInstanceManager;
class IProfileStorage;

// Keeps an office from coming to a standstill for good. When every hired
// employee is Angry, nobody dances and the coins do not cover even the
// cheapest pay, nothing can ever earn again: an Angry employee neither works
// nor takes a card, and every way to restore morale costs coins. Once that
// has lasted ten seconds of game time, the employee with the cheapest pay
// dances, as after a tenth task, which restores its morale for free.
class StuckOfficeRescue : public engine::Component {
 public:
  static constexpr double StuckSecondsBeforeRescue = 10.0;

  void Inject(engine::Container& container);

  // After the tutorial: every hired employee Angry, nobody dancing, and
  // fewer coins than the information panel asks to pay any one of them.
  bool IsStuck() const;

  // Scene data.
  EmployeeInstanceManager* _roster = nullptr;

 protected:
  void Update() override;

 private:
  struct Pay {
    std::size_t desk;
    std::int32_t coins;
  };
  // The hired employee paid least, the first desk among equals; none when nobody is hired.
  std::optional<Pay> CheapestPay() const;
  void Rescue(std::size_t desk);

  IProfileStorage* _profileStorage = nullptr;
  EmployeeDataGiver::controller::EmployeeDataController* _employeeData = nullptr;
  // The game time at which the office was first seen stuck, while it stays so.
  std::optional<double> _stuckSince;
};
