#include "game/ui/NextGoal.h"

#include <algorithm>
#include <cstddef>

#include "engine/Container.h"
#include "engine/NumberFormat.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/EmployeeDataGiver/controller/EmployeeDataController.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/employees/EmployeeInstanceManager.h"
#include "game/office/OfficeInstance.h"
#include "game/office/OfficeInstanceManager.h"
#include "game/services/GamePlayUIController.h"
#include "game/storage/IProfileStorage.h"

namespace {

// The highest level an upgrade still raises, as the information panel sells them.
constexpr std::int32_t kLastUpgradableLevel = 7;

const char* Caption(NextGoal::Kind kind) {
  switch (kind) {
    case NextGoal::Kind::Hire: return "Hire";
    case NextGoal::Kind::Level: return "Level up";
    case NextGoal::Kind::Furniture: return "Furnish";
    case NextGoal::Kind::Lift: return "Lift";
  }
  return "";
}

}  // namespace

void NextGoal::Inject(engine::Container& container) {
  _profileStorage = &container.Resolve<IProfileStorage>();
  _employeeDataController = &container.Resolve<EmployeeDataGiver::controller::EmployeeDataController>();
  _employeeInstanceManager = &container.Resolve<EmployeeInstanceManager>();
  _officeInstanceManager = &container.Resolve<OfficeInstanceManager>();
  _gamePlayUI = &container.Resolve<GamePlayUIController>();
}

void NextGoal::Start() {
  _button->OnClick().Subscribe([this] { Tapped(); });
}

std::optional<NextGoal::Offer> NextGoal::Cheapest() const {
  std::optional<Offer> cheapest;
  // Offers come in the order that settles a tie: the first one stays.
  const auto consider = [&cheapest](const Offer& offer) {
    if (!cheapest || offer.price < cheapest->price) cheapest = offer;
  };
  const std::vector<EmployeeInstance*>& desks = _employeeInstanceManager->Employees;
  // A desk sells its hire only once its floor has opened it.
  for (EmployeeInstance* desk : desks)
    if (desk->_employee && !desk->_employee->IsHired() && desk->Object().ActiveInHierarchy())
      consider({Kind::Hire, desk->HireCost(), desk, nullptr});
  for (EmployeeInstance* desk : desks) {
    if (!desk->_employee || !desk->_employee->IsHired()) continue;
    const std::int32_t level = desk->_employee->Level();
    if (level >= 0 && level <= kLastUpgradableLevel)
      consider({Kind::Level, _employeeDataController->GetUpgradeCost(level), desk, nullptr});
  }

  const std::int32_t floor = _profileStorage->GetProfile().OfficeFloor();
  const std::vector<Floor>& floors = _officeInstanceManager->_officeFloors;
  if (floor < 0 || static_cast<std::size_t>(floor) >= floors.size()) return cheapest;
  const Floor& current = floors[static_cast<std::size_t>(floor)];
  for (OfficeInstance* spot : current.furniture)
    if (spot->CheckIfFurnitureHasUpdate()) consider({Kind::Furniture, spot->_currentUpdate.price, nullptr, spot});
  // The lift is on offer while its floor shows it: from the floor's
  // completion until it is bought.
  if (current.floorUpdate && current.floorUpdate->Object().ActiveInHierarchy())
    consider({Kind::Lift, current.floorUpdate->_currentUpdate.price, nullptr, current.floorUpdate});
  return cheapest;
}

void NextGoal::Update() {
  std::optional<Offer> offer;
  if (_profileStorage->GetProfile().IsTutorialDone()) offer = Cheapest();
  _chip->SetActive(offer.has_value());
  _shown = offer;
  if (offer) Show(*offer);
}

void NextGoal::Show(const Offer& offer) {
  if (offer.kind != _shownKind) {
    _shownKind = offer.kind;
    for (std::size_t kind = 0; kind < std::size(_icons); ++kind)
      if (_icons[kind]) _icons[kind]->SetActive(kind == static_cast<std::size_t>(offer.kind));
    _caption->SetText(Caption(offer.kind));
  }
  if (offer.price != _shownPrice) {
    _shownPrice = offer.price;
    _price->SetText(engine::FormatInt(offer.price));
  }
  const std::int32_t coins = _profileStorage->GetProfile().Coin();
  const bool affordable = Affordable(offer.price);
  _glow->SetActive(affordable);
  _bar->SetFillAmount(affordable ? 1.0f
                                 : std::clamp(static_cast<float>(coins) / static_cast<float>(offer.price), 0.0f, 1.0f));
}

// As the purchases compare: coins exactly equal to the price are enough.
bool NextGoal::Affordable(std::int32_t price) const {
  return static_cast<std::int64_t>(_profileStorage->GetProfile().Coin()) - price >= 0;
}

void NextGoal::Tapped() {
  if (!_shown) return;
  const Offer offer = *_shown;
  // A level is sold in the employee's panel, which the tap opens as a tap on
  // the employee does.
  if (offer.kind == Kind::Level)
    _gamePlayUI->ShowEmployeeStatePanel(*offer.desk, offer.desk->_taskStarted, offer.desk->_employee);
  OnFocus.Raise(offer);
}
