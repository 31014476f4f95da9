#include "game/look/Palette.h"

namespace officescene {

const std::array<glm::vec4, Palette::TaskColorCount>& Palette::TaskColors() {
  static const std::array<glm::vec4, TaskColorCount> colors{{
      {0.0f, 0.62f, 0.45f, 1.0f},   // bluish green #009E73
      {0.0f, 0.45f, 0.7f, 1.0f},    // blue #0072B2
      {0.94f, 0.89f, 0.26f, 1.0f},  // yellow #F0E442
      {0.8f, 0.47f, 0.65f, 1.0f},   // reddish purple #CC79A7
      {0.9f, 0.62f, 0.0f, 1.0f},    // orange #E69F00
      {0.84f, 0.37f, 0.0f, 1.0f},   // vermilion #D55E00
      {0.2f, 0.2f, 0.24f, 1.0f},    // black, softened to a dark grey
  }};
  return colors;
}

const std::array<glm::vec4, Palette::TaskColorCount>& Palette::TaskNameInk() {
  static const std::array<glm::vec4, TaskColorCount> ink{{White, White, Ink, White, Ink, White, White}};
  return ink;
}

const std::array<glm::vec4, Palette::MoraleCount>& Palette::MoraleColors() {
  static const std::array<glm::vec4, MoraleCount> colors{{
      {0.18f, 0.62f, 0.36f, 1.0f},  // Motivated
      {0.42f, 0.62f, 0.14f, 1.0f},  // Alright
      {0.78f, 0.58f, 0.05f, 1.0f},  // Normal
      {0.88f, 0.42f, 0.1f, 1.0f},   // Tired
      {0.84f, 0.2f, 0.22f, 1.0f},   // Angry
      {0.55f, 0.1f, 0.14f, 1.0f},   // Resignation
  }};
  return colors;
}

}  // namespace officescene
