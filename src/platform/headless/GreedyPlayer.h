#pragma once
#include <optional>
#include <string>

#include "platform/headless/Player.h"
#include "platform/headless/PriceBook.h"

namespace platform::headless {

// Plays as fast as a keen player and no faster: a look at the office every
// kTurnSeconds, and in each turn at most one of each, half a second apart:
//   - drag the best card (the highest income) that an idle employee can take
//     onto the idle employee who finishes it soonest (the highest level, then
//     the best morale);
//   - pay all when someone is Tired (or worse) and the coins cover it;
//   - buy the cheapest affordable of the hires, the employees' next levels,
//     the furniture and the next floor. An employee's upgrade price shows
//     only in its information panel: a level whose price it has not seen is
//     looked up first, by opening a panel, as a player would.
// It follows the tutorial's cards while they show, closes the welcome-back
// panel when it comes back, and spends nothing until the tutorial is done.
class GreedyPlayer : public Player {
 public:
  static constexpr double kTurnSeconds = 2.0;
  static constexpr double kMoveGapSeconds = 0.5;

  Decision Decide(const Screen& screen) override;
  const PriceBook* Prices() const override { return &_book; }

 private:
  ScriptLine InPanel(const Screen& screen);
  std::optional<ScriptLine> Assign(const Screen& screen) const;
  std::optional<ScriptLine> PayAll(const Screen& screen) const;
  std::optional<ScriptLine> Spend(const Screen& screen);

  PriceBook _book;
  // What this turn has done so far.
  bool _assigned = false;
  bool _paid = false;
  bool _spent = false;
  // The desk whose panel it opened to buy the next level.
  std::optional<std::string> _upgrading;
};

}  // namespace platform::headless
