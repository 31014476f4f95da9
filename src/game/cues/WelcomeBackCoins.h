#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "game/cues/HeldCoins.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace officescene {

class CoinCountUp;
class LandingCoin;

// The welcome-back award, collected: while the panel shows, the award (already
// in the balance) is held back from the number shown; when the panel goes,
// its coins burst out of the panel's coin and land on the counter one after
// another, each bringing its share.
class WelcomeBackCoins : public engine::Component {
 public:
  static constexpr float Spacing = 0.06f;  // seconds between two coins

  engine::SceneObject* _panel = nullptr;
  const engine::ui::Text* _amount = nullptr;
  engine::SceneObject* _from = nullptr;  // the panel's coin
  std::vector<LandingCoin*> _coins;
  CoinCountUp* _counter = nullptr;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Collect();
  int InTheAir() const;

  HeldCoins _held;
  bool _collected = false;
  glm::vec2 _fromPoint{0.0f};  // where the panel's coin was last seen
};

}  // namespace officescene
