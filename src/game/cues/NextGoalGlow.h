#pragma once
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace engine::ui {
class Image;
}

namespace officescene {

// The gold glow behind the next-goal chip breathes while it shows, between
// faint and full, so that an affordable goal catches the eye from across
// the screen; it keeps its size, and with reduced motion it keeps still at
// full.
class NextGoalGlow : public engine::Component {
 public:
  static constexpr float BreathsPerSecond = 0.8f;

  engine::ui::Image* _glow = nullptr;
  glm::vec4 _color{1.0f};  // at full
  bool _reducedMotion = false;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float _time = 0.0f;
};

}  // namespace officescene
