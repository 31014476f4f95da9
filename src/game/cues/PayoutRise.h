#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine::ui {
class Text;
}
class EmployeeInstance;

namespace officescene {

// "+N" rising from the desk for about a second on each payout, N the coins
// the payout credited: the reward shows where it was earned while its
// coins fly to the counter. Lives on the slot's object; the label is a
// world panel of its own, hidden between payouts.
class PayoutRise : public engine::Component {
 public:
  static constexpr float Seconds = 1.1f;
  static constexpr float Height = 1.3f;  // world units risen

  EmployeeInstance* _slot = nullptr;
  engine::ui::Text* _label = nullptr;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show(std::int32_t coins);

  glm::vec3 _rest{0.0f};
  float _time = Seconds;
};

}  // namespace officescene
