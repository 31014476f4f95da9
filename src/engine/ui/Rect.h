#pragma once
#include <glm/vec2.hpp>

namespace engine::ui {

// An axis-aligned rectangle; min is the bottom-left corner and max the
// top-right one (y up, as everywhere on screen).
struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
