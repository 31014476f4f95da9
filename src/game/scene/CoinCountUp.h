#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace engine::ui {
class Text;
}

namespace officescene {

// The coin counter as the player sees it: it counts up (or down) to the
// balance over half a second instead of jumping, so that a payout reads
// as coins arriving. Display only: `_balance` is the HUD's own coin label,
// which holds the balance exactly as the rules write it and is drawn
// invisible; this label, over it, is what shows. With reduced motion the
// number jumps.
class CoinCountUp : public engine::Component {
 public:
  static constexpr float Seconds = 0.5f;

  const engine::ui::Text* _balance = nullptr;
  engine::ui::Text* _shown = nullptr;
  bool _reducedMotion = false;

 protected:
  void LateUpdate() override;

 private:
  std::string _target;  // the balance's text last seen
  std::int64_t _current = 0;  // the number shown
  std::int64_t _from = 0;
  std::int64_t _to = 0;
  float _time = Seconds;
  bool _started = false;
};

}  // namespace officescene
