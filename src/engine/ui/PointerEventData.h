#pragma once
#include <glm/vec2.hpp>

namespace engine::ui {

// What a pointer handler learns about the pointer; positions are screen
// pixels (origin bottom left, y up).
struct PointerEventData {
  glm::vec2 position{0.0f};       // where the pointer is now
  glm::vec2 delta{0.0f};          // its movement this frame
  glm::vec2 pressPosition{0.0f};  // where it went down
  int pointerId = 0;              // the finger's id
};

}  // namespace engine::ui
