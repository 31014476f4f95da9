#pragma once
#include <cstdint>
#include <functional>

#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace officescene {

// A button with a price that the coins do not cover looks switched off:
// grey instead of its own colour. It still takes the press, which the
// refusal's cue answers. A button that the rules switch off looks the same.
class PriceButtonLook : public engine::Component {
 public:
  // Scene data: the button, its face and the face's own colour, and the
  // coins its price needs beyond the balance.
  engine::ui::Button* _button = nullptr;
  engine::ui::Image* _face = nullptr;
  glm::vec4 _color{1.0f};
  std::function<std::int64_t()> _missing;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace officescene
