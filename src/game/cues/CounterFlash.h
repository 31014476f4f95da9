#pragma once
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace engine::ui {
class Image;
}

namespace officescene {

// The coin counter's part in a refusal: it flashes red and fades back to
// its own colour, so that the player sees where the coins fell short.
class CounterFlash : public engine::Component {
 public:
  static constexpr float Seconds = 0.6f;

  // Scene data: the counter's panel and its own colour.
  engine::ui::Image* _panel = nullptr;
  glm::vec4 _color{1.0f};

  void Flash();

 protected:
  void Update() override;

 private:
  float _left = 0.0f;
};

}  // namespace officescene
