#include "game/look/Palette.h"

namespace officescene {

const std::array<glm::vec4, Palette::TaskColorCount>& Palette::TaskColors() {
  static const std::array<glm::vec4, TaskColorCount> colors{{
      {0.0f, 0.52f, 0.37f, 1.0f},   // bluish green #00855E
      {0.0f, 0.45f, 0.7f, 1.0f},    // blue #0072B2
      {0.94f, 0.89f, 0.26f, 1.0f},  // yellow #F0E442
      {0.66f, 0.3f, 0.52f, 1.0f},   // reddish purple #A84D85
      {0.9f, 0.62f, 0.0f, 1.0f},    // orange #E69F00
      {0.76f, 0.22f, 0.0f, 1.0f},   // vermilion #C23800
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
      {0.06f, 0.38f, 0.19f, 1.0f},  // Motivated
      {0.24f, 0.37f, 0.03f, 1.0f},  // Alright
      {0.46f, 0.31f, 0.0f, 1.0f},   // Normal
      {0.6f, 0.22f, 0.02f, 1.0f},   // Tired
      {0.68f, 0.1f, 0.12f, 1.0f},   // Angry
      {0.5f, 0.08f, 0.12f, 1.0f},   // Resignation
  }};
  return colors;
}

}  // namespace officescene
