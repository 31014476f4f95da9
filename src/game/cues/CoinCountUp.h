#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"

namespace engine {
class AnimationPlayer;
namespace ui {
class Text;
}
}  // namespace engine

namespace officescene {

// The coin counter as the player sees it. Display only: `_balance` is the
// HUD's own coin label, which holds the balance exactly as the rules write
// it and is drawn invisible; this label, over it, is what shows.
//
// Coins that are credited while they still fly to the counter are held
// back: the number shown is the balance less the coins in the air, and it
// steps up as each coin lands (Land), reaching the balance with the last
// one, while the icon pulses. Any other change (a purchase, the developer's
// coins) counts over half a second instead of jumping, or jumps with
// reduced motion.
class CoinCountUp : public engine::Component {
 public:
  static constexpr float Seconds = 0.5f;

  // Coins just credited that are still on their way.
  void Hold(std::int64_t coins);
  // Some of the held coins have reached the counter: the number steps up
  // at once.
  void Land(std::int64_t coins);
  std::int64_t Held() const { return _held; }

  // The number a label of coins reads, if it reads as one.
  static std::optional<std::int64_t> Number(const std::string& text);

  const engine::ui::Text* _balance = nullptr;
  engine::ui::Text* _shown = nullptr;
  // The coin icon's pulse, played on every landing.
  engine::AnimationPlayer* _iconPulse = nullptr;
  bool _reducedMotion = false;

 protected:
  void LateUpdate() override;

 private:
  // Takes in a change of the balance or of the coins held: at once, or
  // counted from the number shown.
  void Follow(bool atOnce);
  void Show(std::int64_t value);

  std::int64_t _held = 0;
  std::int64_t _current = 0;  // the number shown
  std::int64_t _from = 0;
  std::int64_t _to = 0;
  float _time = Seconds;
  bool _started = false;
};

}  // namespace officescene
