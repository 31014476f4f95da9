#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/domain/EmployeeMoraleState.h"

namespace engine {
class Announcer;
class Container;
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine
class EmployeeInfoUI;
class EmployeeInstance;
class IProfileStorage;
class OfficeInstance;

// Says to a screen reader what a player would otherwise only see: a payout
// with the coins in all, an employee turning Tired or Angry, a refusal for
// want of coins, a purchase, a new floor, and the text of a card as it
// opens (the tutorial's steps, the welcome-back award, a damaged save). At most one
// announcement a second: what comes meanwhile is merged into the next one,
// the payouts added up. Without an announcer (nobody listens) it says nothing.
class Announcements : public engine::Component {
 public:
  // Announcements no closer together than this, in game seconds.
  static constexpr float MinimumGap = 1.0f;

  // A card whose texts are read when it opens.
  struct Card {
    engine::SceneObject* shown = nullptr;
    std::vector<engine::ui::Text*> texts;
  };

  void Inject(engine::Container& container);
  // Hooks the desks' payouts and refused hires and the purchase points'
  // purchases and refusals; the desks are watched for their morale.
  void Watch(const std::vector<EmployeeInstance*>& desks, const std::vector<OfficeInstance*>& points);
  // The employee panel's refused upgrades and pay.
  void WatchPanel(EmployeeInfoUI& panel);
  void Say(std::string text);

  // Scene data: the cards, and the word of a mood ("Tired").
  std::vector<Card> _cards;
  const char* (*_moodName)(EmployeeMoraleState) = nullptr;

 protected:
  void Update() override;

 private:
  struct Desk {
    EmployeeInstance* slot = nullptr;
    EmployeeMoraleState mood = EmployeeMoraleState::Motivated;
  };
  // "Not enough coins: 40 more needed".
  void SayRefused(std::int64_t missing);
  void WatchMorale();
  void WatchCards();

  engine::Announcer* _announcer = nullptr;
  IProfileStorage* _profileStorage = nullptr;
  std::vector<Desk> _desks;
  std::vector<bool> _cardsShown;
  std::vector<std::string> _pending;
  std::int64_t _payout = 0;
  bool _payoutPending = false;
  float _sinceLast = MinimumGap;
};
