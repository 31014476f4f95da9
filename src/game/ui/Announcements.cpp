#include "game/ui/Announcements.h"

#include <algorithm>
#include <utility>

#include "engine/Announcer.h"
#include "engine/Container.h"
#include "engine/NumberFormat.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/domain/Employee.h"
#include "game/domain/Profile.h"
#include "game/employees/EmployeeInstance.h"
#include "game/office/OfficeInstance.h"
#include "game/storage/IProfileStorage.h"
#include "game/ui/EmployeeInfoUI.h"

namespace {


// "4911" read as "4,911": a screen reader says the number, not its digits.
std::string Grouped(std::int64_t value) {
  std::string digits = engine::FormatInt(value < 0 ? -value : value);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}

bool Worrying(EmployeeMoraleState mood) {
  return mood == EmployeeMoraleState::Tired || mood == EmployeeMoraleState::Angry;
}

}  // namespace

void Announcements::Inject(engine::Container& container) {
  if (container.IsRegistered<engine::Announcer>()) _announcer = &container.Resolve<engine::Announcer>();
  _profileStorage = &container.Resolve<IProfileStorage>();
}

void Announcements::Watch(const std::vector<EmployeeInstance*>& desks, const std::vector<OfficeInstance*>& points) {
  for (EmployeeInstance* desk : desks) {
    _desks.push_back({desk});
    desk->OnPayout.Subscribe([this](std::int32_t credited) {
      _payout += credited;
      _payoutPending = true;
    });
    desk->OnHireRefused.Subscribe([this](std::int64_t missing) { SayRefused(missing); });
  }
  for (OfficeInstance* point : points) {
    point->OnRefused.Subscribe([this](std::int64_t missing) { SayRefused(missing); });
    point->OnPurchased.Subscribe([this, point] {
      if (!point->_isFloor) {
        Say("Furniture bought");
        return;
      }
      // The purchase has moved the office up already.
      Say("Welcome to floor " + Grouped(std::int64_t{_profileStorage->GetProfile().OfficeFloor()} + 1));
    });
  }
}

void Announcements::WatchPanel(EmployeeInfoUI& panel) {
  panel.OnUpgradeRefused.Subscribe([this](std::int64_t missing) { SayRefused(missing); });
  panel.OnPayRefused.Subscribe([this](std::int64_t missing) { SayRefused(missing); });
}

void Announcements::SayRefused(std::int64_t missing) { Say("Not enough coins: " + Grouped(missing) + " more needed"); }

void Announcements::Say(std::string text) {
  if (_pending.empty() || _pending.back() != text) _pending.push_back(std::move(text));
}

void Announcements::Update() {
  WatchMorale();
  WatchCards();
  _sinceLast += DeltaTime();
  if (_sinceLast < MinimumGap || (_pending.empty() && !_payoutPending)) return;
  std::string text;
  if (_payoutPending) {
    text = "+" + Grouped(_payout) + " coins, " + Grouped(_profileStorage->GetProfile().Coin()) + " in all";
    _payout = 0;
    _payoutPending = false;
  }
  for (const std::string& line : _pending) text += (text.empty() ? "" : ". ") + line;
  _pending.clear();
  _sinceLast = 0.0f;
  if (_announcer) _announcer->Announce(text);
}

void Announcements::WatchMorale() {
  for (std::size_t index = 0; index < _desks.size(); ++index) {
    Desk& desk = _desks[index];
    const Employee* employee = desk.slot->_employee.get();
    if (!employee || !employee->IsHired()) continue;
    const EmployeeMoraleState mood = employee->MoraleState();
    if (mood != desk.mood && Worrying(mood))
      Say("The employee at desk " + std::to_string(index + 1) + " is " + _moodName(mood));
    desk.mood = mood;
  }
}

void Announcements::WatchCards() {
  _cardsShown.resize(_cards.size(), false);
  for (std::size_t index = 0; index < _cards.size(); ++index) {
    const bool shown = _cards[index].shown->ActiveInHierarchy();
    if (shown && !_cardsShown[index]) {
      std::string text;
      for (const engine::ui::Text* line : _cards[index].texts) {
        std::string words = line->GetText();
        // A card's line breaks are for the eye.
        std::replace(words.begin(), words.end(), '\n', ' ');
        if (!words.empty()) text += (text.empty() ? "" : " ") + words;
      }
      if (!text.empty()) Say(text);
    }
    _cardsShown[index] = shown;
  }
}
